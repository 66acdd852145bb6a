// TimerScript: a minutes-and-seconds countdown label on game time, with a pause button.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/foundation/EngineForward.h"

namespace game {

class TimerScript : public engine::Component {
public:
    // Set in the scene
    int totalMin = 0;                    // minutes to count down from
    int sec = 0;                         // seconds shown beside them
    engine::Handle<engine::Text> minText, secText;

    // Working state
    int totalSec = 0;                    // seconds the countdown runs
    bool isPause = false;

    // Buttons
    void TimeManager();                  // pauses the game (time scale 0) or resumes it

    // Hooks
    void Start() override;

    // Two digits for a number below ten: 7 reads "07".
    [[nodiscard]] static std::string TwoDigits(int value);

private:
    engine::Routine Countdown();
};

} // namespace game
