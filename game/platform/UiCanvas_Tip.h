// UiCanvas_Tip: a short-lived tip that hides itself two seconds of game time after it opened.
#pragma once

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/platform/UiCanvas.h"

namespace engine {
class CanvasScaler;
class Text;
} // namespace engine

namespace game {

class UiCanvas_Tip : public UiCanvas {
public:
    static constexpr float kShowSeconds = 2.f;   // game seconds from opening to hiding

    engine::Handle<engine::CanvasScaler> canvasScaler;   // set in the scene
    engine::Handle<engine::Text> txtTip;                 // set in the scene

    // Showing
    void show();   // fits the reference resolution and starts the wait
    void OnAdBtn() {}

    // Events: ShowTip opens the tip and writes its text, element 0 of the parameters. A tip that
    // is already open takes the new text but keeps its first deadline.
    void OnClientEventHandler(ClientEventType type, const EventParams& param) override;

    // Hooks
    void Awake() override { WakeHidden({ClientEventType::ShowTip}, true); }
    void OnEnable() override { show(); }

protected:
    [[nodiscard]] std::string_view CanvasName() const override { return "UiCanvas_Tip"; }

private:
    static engine::Routine WaitHiden(engine::Handle<UiCanvas_Tip> self);
};

} // namespace game
