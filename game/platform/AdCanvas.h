// AdCanvas: a simulated ad screen of builds without a channel SDK — it finds its close button
// once when it wakes, lives across scene loads, binds the button afresh at each opening, and a
// full-screen one holds the game while it shows.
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

    // Hooks: a full-screen ad holds the game while it shows, as a phone's ad activity does.
    void OnEnable() override;
    void OnDisable() override;

protected:
    enum class Coverage { Strip, FullScreen };   // a banner beside the game, or an ad over all of it
    void WakeAdCanvas(std::initializer_list<ClientEventType> types, Coverage coverage);

private:
    Coverage coverage = Coverage::Strip;
    bool covering = false;   // this canvas's cover is on the application
};

} // namespace game
