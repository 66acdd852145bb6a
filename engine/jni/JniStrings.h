// JniStrings: texts between the game (UTF-8) and Java (UTF-16), so characters outside the BMP cross intact.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

#include "engine/jni/JniRefs.h"

namespace engine::jni {

// Bytes that are not UTF-8 become U+FFFD. Empty on an allocation failure (whose exception the
// caller checks as after any JNI call).
[[nodiscard]] LocalRef<jstring> ToJavaString(JNIEnv* env, std::string_view utf8);
[[nodiscard]] std::string FromJavaString(JNIEnv* env, jstring text);   // "" for null

} // namespace engine::jni
