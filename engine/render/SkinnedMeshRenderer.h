// SkinnedMeshRenderer: an animated model (the horses); the game changes a skin by its materials.
#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {
public:
    [[nodiscard]] const std::string& Model() const { return model; }
    void SetModel(std::string value) { model = std::move(value); }

private:
    std::string model;   // the model the host draws, e.g. "Horse"
};

} // namespace engine
