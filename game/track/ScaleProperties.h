// ScaleProperties: how a track object grows or shrinks — one axis or all three, once or back
// and forth, the target scale, the pace and the pause — with the rules that keep it consistent.
#pragma once

#include <cstdint>

namespace game {

struct ScaleProperties {
    enum class ScaleState : int32_t { none = 0, xAxis = 1, yAxis = 2, zAxis = 3, xyzAxis = 4 };
    enum class ScaleStyle : int32_t { onlyOnce = 0, pingPong = 1 };

    ScaleState scaleTo = ScaleState::none;
    ScaleStyle scaleStyle = ScaleStyle::onlyOnce;
    float scaleValue = 1.f;         // target scale on the chosen axes (absolute, not a factor)
    float scaleTime = 1.f;          // seconds per unit of scale change
    bool fixScaleDelay = false;
    float scaleDelay = 0.f;         // seconds
    bool randomScaleDelay = false;
    float minScaleDelay = 0.f;      // seconds
    float maxScaleDelay = 0.f;      // seconds
    bool isPingPong = false;        // authoring aid: the style is pingPong

    // Authoring: run when the named field changes (see MovementProperties).
    void OnFixChange() { randomScaleDelay = false; }
    void OnRandomChange() { fixScaleDelay = false; }
    void OnScaleStyleChange() {
        isPingPong = scaleStyle == ScaleStyle::pingPong;
        if (scaleStyle == ScaleStyle::onlyOnce) fixScaleDelay = randomScaleDelay = false;
    }

    [[nodiscard]] bool HasPause() const { return fixScaleDelay || randomScaleDelay; }
};

} // namespace game
