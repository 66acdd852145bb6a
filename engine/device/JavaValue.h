// JavaValue: one argument or result of a call into Java — nothing, a boolean, an int, a text or an object.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class JavaObject;

// Texts are UTF-8 on this side. "Nothing" is a void result or Java's null.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(bool value) : value(value) {}
    JavaValue(int value) : value(value) {}
    JavaValue(std::string text) : value(std::move(text)) {}
    JavaValue(const char* text) : value(std::string(text)) {}   // never taken as a bool
    JavaValue(std::shared_ptr<JavaObject> object) : value(object ? Value(std::move(object)) : Value()) {}

    // Queries: each answers its default when the value holds something else.
    [[nodiscard]] bool IsNothing() const { return std::holds_alternative<std::monostate>(value); }
    [[nodiscard]] bool IsBool() const { return std::holds_alternative<bool>(value); }
    [[nodiscard]] bool IsInt() const { return std::holds_alternative<int>(value); }
    [[nodiscard]] bool IsString() const { return std::holds_alternative<std::string>(value); }
    [[nodiscard]] bool IsObject() const { return std::holds_alternative<std::shared_ptr<JavaObject>>(value); }
    [[nodiscard]] bool AsBool() const { return IsBool() && std::get<bool>(value); }
    [[nodiscard]] int AsInt() const { return IsInt() ? std::get<int>(value) : 0; }
    [[nodiscard]] std::string AsString() const { return IsString() ? std::get<std::string>(value) : std::string(); }
    [[nodiscard]] std::shared_ptr<JavaObject> AsObject() const {
        return IsObject() ? std::get<std::shared_ptr<JavaObject>>(value) : nullptr;
    }

private:
    using Value = std::variant<std::monostate, bool, int, std::string, std::shared_ptr<JavaObject>>;
    Value value;
};

using JavaArgs = std::vector<JavaValue>;

} // namespace engine
