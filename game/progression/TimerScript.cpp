/*
 * Start writes the opening figures and launches Countdown, which lowers both labels by one game
 * second per step until totalSec steps have run. TimeManager flips the time scale, which holds
 * that routine still or lets it go on.
 */
#include "game/progression/TimerScript.h"

#include <string>

#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"

namespace game {

std::string TimerScript::TwoDigits(int value) { return (value <= 9 ? "0" : "") + std::to_string(value); }

void TimerScript::Start() {
    // Worked out before the routine starts, because Countdown lowers totalMin as it goes.
    totalSec = totalMin * 60;
    if (minText) minText->SetText(TwoDigits(totalMin));
    if (secText) secText->SetText("00");
    StartRoutine(Countdown());
}

engine::Routine TimerScript::Countdown() {
    // Game time: the countdown stands still while the game is paused.
    for (int i = 0; i < totalSec; ++i) {
        co_await engine::WaitSeconds(1.f);
        // A minute is borrowed at zero: 2:00 becomes 1:59, then 1:58.
        if (sec == 0) {
            --totalMin;
            sec = 59;
            if (minText) minText->SetText(TwoDigits(totalMin));
            if (secText) secText->SetText("59");
        } else {
            --sec;
            if (secText) secText->SetText(TwoDigits(sec));
        }
    }
}

void TimerScript::TimeManager() {
    isPause = !isPause;
    GetEngine().Time().SetTimeScale(isPause ? 0.f : 1.f);
}

} // namespace game
