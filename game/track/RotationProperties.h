// RotationProperties: how a track object turns — the axis, once, continuously or back and
// forth, the speed, the end angle and the pause — with the rules that keep the record consistent.
#pragma once

#include <cstdint>

namespace game {

struct RotationProperties {
    enum class RotationDirection : int32_t { none = 0, xAxis = 1, yAxis = 2, zAxis = 3 };
    enum class RotationStyle : int32_t { onlyOnce = 0, inLoop = 1, pingPong = 2 };

    RotationDirection rotateTowards = RotationDirection::none;
    RotationStyle rotationStyle = RotationStyle::onlyOnce;
    float rotationSpeed = 0.f;          // degrees per second; the sign is the direction
    float rotationTime = 0.f;           // inLoop with a pause: seconds of turning between pauses
    float rotationAngle = 0.f;          // onlyOnce and pingPong: end angle, degrees
    bool fixRotationDelay = false;
    float rotationDelayValue = 0.f;     // seconds
    bool randomRotationDelay = false;
    float minRotationDelay = 0.f;       // seconds
    float maxRotationDelay = 0.f;       // seconds
    bool isStyleChanged = false;        // authoring aid: the end angle applies
    bool isFixOrRandomRotation = false; // authoring aid: the pauses apply
    bool isLoop = false;                // authoring aid: the turning time applies

    // Authoring: run when the named field changes (see MovementProperties).
    void OnFixChange() { randomRotationDelay = false; }
    void OnRandomChange() { fixRotationDelay = false; }
    void OnRotationStyleChange() {
        switch (rotationStyle) {
            case RotationStyle::pingPong:
                isStyleChanged = isFixOrRandomRotation = true;
                isLoop = false;
                break;
            case RotationStyle::inLoop:
                isLoop = isFixOrRandomRotation = true;
                isStyleChanged = false;
                break;
            case RotationStyle::onlyOnce:
                isLoop = isFixOrRandomRotation = false;
                fixRotationDelay = randomRotationDelay = false;
                isStyleChanged = true;
                break;
        }
    }

    [[nodiscard]] bool HasPause() const { return fixRotationDelay || randomRotationDelay; }
};

} // namespace game
