// RenderSettings: the look of the whole scene — the sky, the ambient light and the sun.
#pragma once

#include <memory>

#include "engine/math/MathUtil.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"

namespace engine {

struct RenderSettings {
    std::shared_ptr<Material> skybox;                  // the sky when the camera has no Skybox of its own; empty: clear colour
    Color ambientColor{0.4f, 0.4f, 0.45f, 1.f};        // light that reaches every surface
    Vec3 sunDirection{-0.3f, -1.f, 0.4f};              // the way the sunlight travels (world, need not be unit)
    Color sunColor = Color::White();                   // colour and strength of the sunlight
};

} // namespace engine
