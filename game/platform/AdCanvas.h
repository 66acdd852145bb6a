// AdCanvas: a simulated ad screen of builds without a channel SDK — it finds its close button
// once when it wakes, lives across scene loads, and binds the button afresh at each opening.
#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "game/platform/UiCanvas.h"

namespace engine {
class Button;
}

namespace game {

class AdCanvas : public UiCanvas {
public:
    static constexpr std::string_view kClosePath = "Panel/AD/Close";   // below the canvas's own object

    engine::Handle<engine::Button> BtnClose;   // found at wake time, not set in the scene

    // Showing: logs and binds the close button so that one press runs OnClickClose once.
    void show();
    void OnClickClose() override;   // every binding off the button, then hidden

    // Hooks
    void OnEnable() override { show(); }

protected:
    void WakeAdCanvas(std::initializer_list<ClientEventType> types);
};

} // namespace game
