// SpiningWheelFace: the prize wheel as the player sees it, turning smoothly through the wheel's
// steps from wherever it last rested and coming to rest on the sector the wheel pays.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/foundation/EngineForward.h"

namespace game {

class SpiningWheel;

class SpiningWheelFace : public engine::Component {
public:
    // Scene data (ours: the wheel whose spins it shows, and its sectors, 5 coins first)
    engine::Handle<SpiningWheel> wheel;
    std::vector<engine::Handle<engine::Image>> sectors;   // the one under the pointer lit
    glm::vec4 litTint{1.f, 1.f, 1.f, 1.f};                // rgba multiplied into the lit sector
    glm::vec4 dimTint{0.78f, 0.78f, 0.78f, 1.f};          // rgba multiplied into the others

    // Showing: the degrees the face stands at, counter-clockwise from where it was built.
    [[nodiscard]] float ShownDegrees() const { return shown; }
    // The sector under the pointer at the top (0 the 5 coins' one), from the face's own angle.
    [[nodiscard]] int SectorUnderPointer() const;

    // Engine hooks
    void Start() override;
    void LateUpdate() override;   // after the wheel's steps of the frame

private:
    void Follow(const SpiningWheel& spinning);
    void Show(float degrees);

    float shown = 0.f;             // degrees
    float spinFrom = 0.f;          // degrees the face stood at when the spin began, within a turn
    bool following = false;        // a spin is being shown
    std::int32_t lastSteps = 0;    // the wheel's steps when last seen
    double stepSeconds = 0.0;      // game time of that step
};

} // namespace game
