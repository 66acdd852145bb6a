// Scene: one loaded scene, the owner of its root objects.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots; }

private:
    friend class Engine;
    friend class SceneObject;

    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

} // namespace engine
