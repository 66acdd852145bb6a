// JniCalls: finding the public method, constructor or static field that fits the game's arguments, using it, and turning Java exceptions into error lines.
#pragma once

#include <jni.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/JavaObject.h"

namespace engine::jni {

// Exceptions: true when one was pending after a JNI call; it is cleared and written as one
// error line, "Java exception in <where>: <the exception>". No exception is ever left pending.
bool TakeException(JNIEnv* env, std::string_view where);

// Members, chosen by reflection among the public ones: a method named so whose parameters take
// the arguments (the one with most exact parameter types wins). A missing member, an argument
// that fits nowhere or a Java exception gives one error line and nullopt (nullptr).
[[nodiscard]] std::optional<JavaValue> CallMethod(JNIEnv* env, jclass type, jobject target, std::string_view method,
                                                  const JavaArgs& args);   // target nullptr: static
[[nodiscard]] std::shared_ptr<JavaObject> Construct(JNIEnv* env, jclass type, const JavaArgs& args);
[[nodiscard]] std::optional<JavaValue> GetStaticField(JNIEnv* env, jclass type, std::string_view field);

// Results: a String becomes a text, null nothing, anything else a JavaObject holding a global reference.
[[nodiscard]] JavaValue ToValue(JNIEnv* env, jobject object);
[[nodiscard]] std::string ClassName(JNIEnv* env, jclass type);

} // namespace engine::jni
