/*
 * Paints a black texture whose opacity rises smoothly from a clear centre to the corners, and
 * keeps one shared copy.
 */
#include "game/platform/Vignette.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kClearRadius = 0.55f;   // of the half-diagonal: no darkening inside
constexpr float kEdgeAlpha = 0.85f;     // opacity at the corners

} // namespace

engine::Texture2D MakeVignette(int size) {
    engine::Texture2D frame(size, size);
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measured from the pixel's centre, so opposite sides come out symmetric.
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            // Dividing by the root of 2 puts the corners at about 1.
            const float r = std::sqrt(dx * dx + dy * dy) / std::sqrt(2.f);
            // At r = 0.775, t is 0.5 and the smoothstep below gives an opacity of 0.425.
            const float t = std::clamp((r - kClearRadius) / (1.f - kClearRadius), 0.f, 1.f);
            frame.SetPixel(x, y, {0.f, 0.f, 0.f, kEdgeAlpha * t * t * (3.f - 2.f * t)});
        }
    }
    frame.Apply();
    return frame;
}

std::shared_ptr<const engine::Texture2D> GameVignette() {
    static const std::shared_ptr<const engine::Texture2D> vignette = std::make_shared<const engine::Texture2D>(MakeVignette());
    return vignette;
}

} // namespace game
