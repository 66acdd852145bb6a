// JavaClass: a Java class of the Android host, for its static methods, static fields and constructors.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/device/JavaObject.h"

namespace engine {

// Overloads are chosen and failures reported as for JavaObject's calls.
class JavaClass {
public:
    virtual ~JavaClass() = default;

    // Statics
    [[nodiscard]] virtual std::optional<JavaValue> CallStatic(std::string_view method, const JavaArgs& args = {}) = 0;
    [[nodiscard]] virtual std::optional<JavaValue> GetStatic(std::string_view field) = 0;

    // Construction: a new instance by its public constructor for these arguments; nullptr on failure.
    [[nodiscard]] virtual std::shared_ptr<JavaObject> New(const JavaArgs& args = {}) = 0;
};

} // namespace engine
