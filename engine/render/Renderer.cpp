/*
 * Reads or replaces the first material in the list; setting one on an empty list adds it.
 */
#include "engine/render/Renderer.h"

namespace engine {

std::shared_ptr<Material> Renderer::Material() const {
    return materials.empty() ? nullptr : materials.front();
}

void Renderer::SetMaterial(std::shared_ptr<engine::Material> value) {
    if (materials.empty()) materials.push_back(std::move(value));
    else materials.front() = std::move(value);
}

} // namespace engine
