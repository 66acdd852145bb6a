// ObjectTemplate: a builder that makes a fresh copy of an object (rag dolls, pop-ups, coins).
#pragma once

#include <functional>
#include <string>

namespace engine {

class SceneObject;

struct ObjectTemplate {
    std::string name;                              // the copy's name
    std::function<void(SceneObject& root)> build;  // adds the copy's components and children
    [[nodiscard]] bool IsSet() const { return static_cast<bool>(build); }
};

} // namespace engine
