/*
 * Enabling the component empties the picture and starts a routine that raises the fill in equal
 * timed steps.
 */
#include "game/track/RainBow.h"

#include "engine/ui/Image.h"

namespace game {

void RainBow::OnEnable() {
    if (engine::Image* image = rainBow.Get()) image->SetFillAmount(0.f);
    StartRoutine(Fill());
}

engine::Routine RainBow::Fill() {
    for (int i = 0; i < kFillSteps; ++i) {
        co_await engine::WaitSeconds(kFillStepSeconds);
        // The handle is read again after each wait, as the image may be gone by then; ten steps
        // give about 0.4.
        if (engine::Image* image = rainBow.Get()) image->SetFillAmount(image->FillAmount() + kFillStepAmount);
    }
}

} // namespace game
