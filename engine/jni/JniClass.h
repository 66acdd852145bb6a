// JniClass: a Java class held by a global reference, for its statics and its constructors over JNI.
#pragma once

#include <jni.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/device/JavaClass.h"
#include "engine/jni/JniRefs.h"

namespace engine::jni {

class JniClass final : public JavaClass {
public:
    JniClass(JNIEnv* env, jclass type);   // takes its own global reference

    [[nodiscard]] std::optional<JavaValue> CallStatic(std::string_view method, const JavaArgs& args = {}) override;
    [[nodiscard]] std::optional<JavaValue> GetStatic(std::string_view field) override;
    [[nodiscard]] std::shared_ptr<JavaObject> New(const JavaArgs& args = {}) override;

private:
    [[nodiscard]] jclass Type() const { return static_cast<jclass>(ref.Get()); }

    GlobalRef ref;
};

} // namespace engine::jni
