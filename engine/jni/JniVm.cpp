/*
 * Holds the process's VM pointer in an atomic and finds the JNIEnv of the calling thread,
 * attaching the thread only when the VM reports it as detached.
 */
#include "engine/jni/JniVm.h"

#include <atomic>

namespace engine::jni {

namespace {

std::atomic<JavaVM*> theVm{nullptr};

// Detaches a thread that this file attached, when that thread ends.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};

} // namespace

void JniVm::Set(JavaVM* vm) { theVm = vm; }

JavaVM* JniVm::Get() { return theVm; }

JNIEnv* JniVm::Env() {
    JavaVM* vm = theVm;
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint state = vm->GetEnv(&env, JNI_VERSION_1_8);
    if (state == JNI_OK) return static_cast<JNIEnv*>(env);
    if (state != JNI_EDETACHED) return nullptr;
    if (vm->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) return nullptr;
    // Initialised only on threads attached here, so threads that Java already knew are not
    // detached by it.
    thread_local AttachedThread attached;
    attached.vm = vm;
    return static_cast<JNIEnv*>(env);
}

} // namespace engine::jni
