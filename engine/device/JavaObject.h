// JavaObject: a Java object of the Android host (its activity, an intent, a toast) that the game calls into.
#pragma once

#include <optional>
#include <string_view>

#include "engine/device/JavaValue.h"

namespace engine {

// Calls are synchronous. A host over a Java VM picks the public method of that name whose
// parameters take the arguments given (an int for int, a text for String or CharSequence, an
// object for any class or interface it is an instance of). A call that fails — no such method,
// or a Java exception, which the host writes as one error line and clears — gives nullopt.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    // Calls
    [[nodiscard]] virtual std::optional<JavaValue> Call(std::string_view method, const JavaArgs& args = {}) = 0;
    // The boolean a method answers; false when the call fails or answers something else.
    [[nodiscard]] bool CallBool(std::string_view method, const JavaArgs& args = {}) {
        const std::optional<JavaValue> result = Call(method, args);
        return result && result->AsBool();
    }
    // The object a method answers; nullptr when the call fails or answers null.
    [[nodiscard]] std::shared_ptr<JavaObject> CallObject(std::string_view method, const JavaArgs& args = {}) {
        const std::optional<JavaValue> result = Call(method, args);
        return result ? result->AsObject() : nullptr;
    }
};

} // namespace engine
