// TimerHelper: a 30-second countdown shown as minutes:seconds that announces its end on the
// event bus and hides its own object; a coin pack locks its button with it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/foundation/EngineForward.h"

namespace game {

class TimerHelper : public engine::Component {
public:
    int TotalTime = 30;                    // seconds left on the countdown; each activation restarts at 30
    float totalTime = 0.f;                 // game seconds gathered towards the next whole second
    engine::Handle<engine::Text> TxtTimer; // set in the scene
    int Index = 0;                         // set in the scene: the button this countdown belongs to
    std::string displayed;                 // the text last given to TxtTimer

    // Hooks
    void OnEnable() override;
    void Update() override;

private:
    void SecDownTimer();
    void Show(const std::string& text);
};

} // namespace game
