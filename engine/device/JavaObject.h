// JavaObject: a Java object of the Android host (in practice its activity) that the game calls into.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Calls are synchronous and made on the main thread. Texts are UTF-8 on this side; a JNI host
// hands them to Java as UTF-16, which keeps characters outside the BMP intact.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    // Calls
    // void method(int, String): the host's single entry point for messages from the game.
    virtual void Call(std::string_view method, int code, const std::string& text) = 0;
    // boolean method(), called by name; false when the host has no such method.
    [[nodiscard]] virtual bool CallBool(std::string_view method) = 0;
};

} // namespace engine
