/*
 * Calls a method on a held Java object by fetching this thread's JNIEnv, asking the object for its
 * runtime class and searching that class's public methods, so methods added by a subclass are
 * found.
 */
#include "engine/jni/JniObject.h"

#include "engine/jni/JniCalls.h"
#include "engine/log/Log.h"

namespace engine::jni {

JniObject::JniObject(JNIEnv* env, jobject object) : ref(env, object) {}

std::optional<JavaValue> JniObject::Call(std::string_view method, const JavaArgs& args) {
    JNIEnv* env = JniVm::Env();
    if (!env) {
        Log::Error("Java call " + std::string(method) + ": no Java VM on this thread");
        return std::nullopt;
    }
    const LocalRef<jclass> type(env, env->GetObjectClass(ref.Get()));
    return CallMethod(env, type.Get(), ref.Get(), method, args);
}

} // namespace engine::jni
