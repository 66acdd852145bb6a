// RainBow: fills a rainbow picture from empty to full over one second each time it is shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {
class Image;
}

namespace game {

class RainBow : public engine::Component {
public:
    static constexpr int kFillSteps = 25;
    static constexpr float kFillStepSeconds = 0.04f;   // game time between steps
    static constexpr float kFillStepAmount = 0.04f;    // share of the picture per step

    // Scene data
    engine::Handle<engine::Image> rainBow;

    // Routines
    engine::Routine Fill();

    // Engine hooks
    void OnEnable() override;
};

} // namespace game
