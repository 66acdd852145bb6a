// JniVm: the process's one Java VM and the JNI environment of the calling thread.
#pragma once

#include <jni.h>

namespace engine::jni {

class JniVm {
public:
    // The host hands the VM over once, before the first call (JNI_OnLoad, or a test's JNI_CreateJavaVM).
    static void Set(JavaVM* vm);
    [[nodiscard]] static JavaVM* Get();

    // The calling thread's environment; a thread Java has not seen is attached as a daemon (it
    // must not keep the VM from shutting down) and detached when it ends. nullptr without a VM.
    [[nodiscard]] static JNIEnv* Env();
};

} // namespace engine::jni
