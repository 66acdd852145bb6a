// Image: a sprite drawn in the control's rectangle, tinted, optionally filled only in part
// (bars and radial timers use the fill).
#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

struct Sprite;

class Image : public Component {
public:
    // Look
    [[nodiscard]] const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> value) { sprite = std::move(value); }
    [[nodiscard]] const glm::vec4& Color() const { return color; }
    void SetColor(const glm::vec4& value) { color = value; }

    // Fill: only a FillAmount share of the image is drawn while filling is on.
    [[nodiscard]] bool Filled() const { return filled; }
    void SetFilled(bool value) { filled = value; }
    [[nodiscard]] float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);   // clamped to 0..1

    // Pointer: a click on the image goes to the nearest button at or above it, or to nothing,
    // so that what lies beneath the image cannot be clicked through it.
    [[nodiscard]] bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

private:
    std::shared_ptr<const Sprite> sprite;   // none: a plain rectangle of the colour
    glm::vec4 color{1.f};                   // rgba 0..1, multiplied into the sprite
    bool filled = false;                    // true: draw only FillAmount of it
    float fillAmount = 1.f;                 // 0 nothing .. 1 all
    bool raycastTarget = true;              // false: clicks pass through to what lies beneath
};

} // namespace engine
