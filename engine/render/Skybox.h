// Skybox: a camera's own sky, chosen per level by the race set-up.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Skybox final : public Component {
public:
    [[nodiscard]] const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }

private:
    std::shared_ptr<Material> material;   // empty: the scene's sky (RenderSettings)
};

} // namespace engine
