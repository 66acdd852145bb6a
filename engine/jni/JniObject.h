// JniObject: a Java object held by a global reference, called by name over JNI.
#pragma once

#include <jni.h>

#include <optional>
#include <string>

#include "engine/device/JavaObject.h"
#include "engine/jni/JniRefs.h"

namespace engine::jni {

class JniObject final : public JavaObject {
public:
    JniObject(JNIEnv* env, jobject object);   // takes its own global reference

    [[nodiscard]] std::optional<JavaValue> Call(std::string_view method, const JavaArgs& args = {}) override;

    [[nodiscard]] jobject Get() const { return ref.Get(); }

private:
    GlobalRef ref;
};

} // namespace engine::jni
