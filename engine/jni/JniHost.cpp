/*
 * Connects the game to a Java VM in both directions. Attach must come first: it finds the two
 * helper classes, registers the native methods on them and gets the app's class loader, and it
 * makes a host only when all of that succeeded. From then on classes are looked up by name through
 * that loader. A callback is stored under a number that goes to Java with the new object; when
 * Java passes the number back, the stored function is taken out and run once on the calling
 * thread.
 */
#include "engine/jni/JniHost.h"

#include <cstdint>
#include <exception>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MessageQueue.h"
#include "engine/jni/JniCalls.h"
#include "engine/jni/JniClass.h"
#include "engine/jni/JniObject.h"
#include "engine/jni/JniStrings.h"
#include "engine/jni/JniVm.h"
#include "engine/log/Log.h"

namespace engine::jni {

namespace {

// FindClass wants slashes between the packages, while Class.forName, used for the names the game
// passes, wants dots.
constexpr const char* kNativeClass = "org/gallop/host/GallopNative";
constexpr const char* kCallbackClass = "org/gallop/host/NativeCallback";

// The game's callbacks that Java objects stand for, by handle. Each is taken out when it is
// first called, so a second call finds nothing.
struct Callbacks {
    // Guards waiting and next, because Java may call back on a different thread from the one that
    // made the callback.
    std::mutex lock;
    std::map<jlong, JavaCallback> waiting;
    jlong next = 1;
};

Callbacks& TheCallbacks() {
    static Callbacks callbacks;
    return callbacks;
}

// Natives --------------------------------------------------------------------

void JNICALL SendMessage(JNIEnv* env, jclass, jstring objectName, jstring methodName, jstring message) {
    MessageQueue::Post(FromJavaString(env, objectName), FromJavaString(env, methodName), FromJavaString(env, message));
}

void JNICALL InvokeCallback(JNIEnv* env, jclass, jlong handle, jintArray values) {
    JavaCallback callback;
    {
        // The callback leaves the map under the lock but runs after it is released, so it can ask
        // for a new callback itself without locking the same mutex twice.
        Callbacks& callbacks = TheCallbacks();
        const std::lock_guard guard(callbacks.lock);
        const auto it = callbacks.waiting.find(handle);
        if (it == callbacks.waiting.end()) return;
        callback = std::move(it->second);
        callbacks.waiting.erase(it);
    }
    std::vector<int> ints;
    // A null array gives the callback an empty vector.
    if (values) {
        const jsize count = env->GetArrayLength(values);
        ints.resize(static_cast<size_t>(count));
        env->GetIntArrayRegion(values, 0, count, reinterpret_cast<jint*>(ints.data()));
    }
    // Nothing of C++ may unwind into the Java frames below.
    try {
        callback(ints);
    } catch (const std::exception& e) {
        Log::Error(std::string("Java callback failed: ") + e.what());
    } catch (...) {
        Log::Error("Java callback failed");
    }
}

bool Register(JNIEnv* env, jclass type, const JNINativeMethod& method) {
    return env->RegisterNatives(type, &method, 1) == JNI_OK && !TakeException(env, method.name);
}

} // namespace

JniHost::JniHost(JNIEnv* env, jobject loader, jclass callbackClass, jmethodID createCallback)
    : loader(env, loader), callbackClass(env, callbackClass), createCallback(createCallback) {
    const LocalRef<jclass> classClass(env, env->FindClass("java/lang/Class"));
    forName = env->GetStaticMethodID(classClass.Get(), "forName",
                                     "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
}

std::shared_ptr<JniHost> JniHost::Attach(JavaVM* vm) {
    JniVm::Set(vm);
    JNIEnv* env = JniVm::Env();
    if (!env) {
        Log::Error("Java bridge: cannot reach the Java VM from this thread");
        return nullptr;
    }
    const LocalRef<jclass> native(env, env->FindClass(kNativeClass));
    // The second lookup is skipped when the first failed, since FindClass must not run with that
    // exception pending.
    const LocalRef<jclass> callback(env, native ? env->FindClass(kCallbackClass) : nullptr);
    if (TakeException(env, "the Java bridge's helper classes") || !native || !callback) {
        Log::Error("Java bridge: org.gallop.host.GallopNative or NativeCallback is not on the class path");
        return nullptr;
    }
    // The signature is three Strings and no result; the casts are needed where jni.h declares
    // these fields as plain char*.
    const JNINativeMethod send{const_cast<char*>("sendMessage"),
                               const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                               reinterpret_cast<void*>(&SendMessage)};
    // (J[I)V is a long handle and an int array, which must match InvokeCallback's parameters after
    // the class.
    const JNINativeMethod invoke{const_cast<char*>("invoke"), const_cast<char*>("(J[I)V"),
                                 reinterpret_cast<void*>(&InvokeCallback)};
    const jmethodID create =
        env->GetStaticMethodID(callback.Get(), "create", "(Ljava/lang/String;J)Ljava/lang/Object;");
    if (TakeException(env, "NativeCallback.create") || !create || !Register(env, native.Get(), send) ||
        !Register(env, callback.Get(), invoke)) {
        Log::Error("Java bridge: the helper classes' native methods cannot be registered");
        return nullptr;
    }
    // FindClass on a thread that Java did not start sees only the system's classes; the
    // helper's own loader sees the app's.
    const LocalRef<jclass> classClass(env, env->FindClass("java/lang/Class"));
    const jmethodID getLoader = env->GetMethodID(classClass.Get(), "getClassLoader", "()Ljava/lang/ClassLoader;");
    const LocalRef<jobject> loader(env, env->CallObjectMethod(native.Get(), getLoader));
    if (TakeException(env, "the Java bridge's class loader")) return nullptr;
    return std::make_shared<JniHost>(env, loader.Get(), callback.Get(), create);
}

std::shared_ptr<JavaClass> JniHost::FindClass(std::string_view name) {
    JNIEnv* env = JniVm::Env();
    if (!env) return nullptr;
    const LocalRef<jstring> javaName = ToJavaString(env, name);
    if (TakeException(env, "Class.forName")) return nullptr;
    // JNI_TRUE asks Java to initialise the class now, so an exception from its static initialiser
    // is logged here and gives nullptr.
    const LocalRef<jclass> type(env, static_cast<jclass>(env->CallStaticObjectMethod(
                                         static_cast<jclass>(LocalRef(env, env->FindClass("java/lang/Class")).Get()),
                                         forName, javaName.Get(), JNI_TRUE, loader.Get())));
    if (TakeException(env, "Class.forName(" + std::string(name) + ")") || !type) return nullptr;
    return std::make_shared<JniClass>(env, type.Get());
}

std::shared_ptr<JavaObject> JniHost::NewCallback(std::string_view interfaceName, JavaCallback callback) {
    JNIEnv* env = JniVm::Env();
    if (!env) return nullptr;
    Callbacks& callbacks = TheCallbacks();
    jlong handle = 0;
    {
        // The function is stored before the Java object exists, so a call that comes as soon as it
        // is created already finds its handle. The lock is released before calling Java, which may
        // call back on this same thread.
        const std::lock_guard guard(callbacks.lock);
        handle = callbacks.next++;
        callbacks.waiting.emplace(handle, std::move(callback));
    }
    const LocalRef<jstring> javaName = ToJavaString(env, interfaceName);
    const LocalRef<jobject> made(
        env, javaName ? env->CallStaticObjectMethod(static_cast<jclass>(callbackClass.Get()), createCallback,
                                                    javaName.Get(), handle)
                      : nullptr);
    if (TakeException(env, "NativeCallback.create(" + std::string(interfaceName) + ")") || !made) {
        // No Java object will bring this handle back, so its entry is removed again.
        const std::lock_guard guard(callbacks.lock);
        callbacks.waiting.erase(handle);
        return nullptr;
    }
    return std::make_shared<JniObject>(env, made.Get());
}

} // namespace engine::jni
