/*
 * Works out how many screen pixels one reference pixel covers; raising both sizes to at least 1
 * keeps zero out of the divisions and logarithms.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::SetReferenceResolution(Vec2 value) { referenceResolution = glm::max(value, Vec2(1.f)); }

void CanvasScaler::SetMatchWidthOrHeight(float value) { matchWidthOrHeight = std::clamp(value, 0.f, 1.f); }

float CanvasScaler::ScaleFactor(Vec2 screenSize) const {
    const Vec2 screen = glm::max(screenSize, Vec2(1.f));
    if (matchMode == ScreenMatchMode::Expand)
        return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    // A 1080 x 960 screen against 540 x 960 has ratios 2 and 1: match 0 gives 2, 1 gives 1, 0.5
    // about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

} // namespace engine
