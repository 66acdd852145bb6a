/*
 * Serves a Java class's static methods, static fields and constructors by handing the held class
 * to the reflection calls, or gives up with an error line when the current thread has no JNIEnv.
 */
#include "engine/jni/JniClass.h"

#include <string>

#include "engine/jni/JniCalls.h"
#include "engine/log/Log.h"

namespace engine::jni {

namespace {

// A JNIEnv belongs to one thread, so it is asked for on each call and not kept.
JNIEnv* EnvFor(std::string_view what) {
    JNIEnv* env = JniVm::Env();
    if (!env) Log::Error("Java " + std::string(what) + ": no Java VM on this thread");
    return env;
}

} // namespace

JniClass::JniClass(JNIEnv* env, jclass type) : ref(env, type) {}

std::optional<JavaValue> JniClass::CallStatic(std::string_view method, const JavaArgs& args) {
    JNIEnv* env = EnvFor(method);
    if (!env) return std::nullopt;
    return CallMethod(env, Type(), nullptr, method, args);
}

std::optional<JavaValue> JniClass::GetStatic(std::string_view field) {
    JNIEnv* env = EnvFor(field);
    if (!env) return std::nullopt;
    return GetStaticField(env, Type(), field);
}

std::shared_ptr<JavaObject> JniClass::New(const JavaArgs& args) {
    JNIEnv* env = EnvFor("constructor");
    if (!env) return nullptr;
    return Construct(env, Type(), args);
}

} // namespace engine::jni
