// JniHost: the Java bridge over a real Java VM — classes by name from any thread, Java callbacks into the game, messages in.
#pragma once

#include <jni.h>

#include <memory>

#include "engine/device/JavaHost.h"
#include "engine/jni/JniRefs.h"

namespace engine::jni {

// Install it with JavaBridge::SetHost. It needs our helper classes org.gallop.host.GallopNative
// and NativeCallback on the VM's class path: their native methods are registered here, so the
// game's library needs no exported JNI names.
class JniHost final : public JavaHost {
public:
    // Over a VM that is running: nullptr, with an error line, when the helper classes are missing.
    [[nodiscard]] static std::shared_ptr<JniHost> Attach(JavaVM* vm);

    [[nodiscard]] std::shared_ptr<JavaClass> FindClass(std::string_view name) override;
    [[nodiscard]] std::shared_ptr<JavaObject> NewCallback(std::string_view interfaceName, JavaCallback callback) override;

    JniHost(JNIEnv* env, jobject loader, jclass callbackClass, jmethodID createCallback);

private:
    GlobalRef loader;          // the class loader that sees the app's classes, from any thread
    GlobalRef callbackClass;   // org.gallop.host.NativeCallback
    jmethodID createCallback;  // NativeCallback.create(String, long)
    jmethodID forName;         // Class.forName(String, boolean, ClassLoader)
};

} // namespace engine::jni
