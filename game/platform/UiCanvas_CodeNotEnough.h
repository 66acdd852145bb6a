// UiCanvas_CodeNotEnough: the offer to watch a video when coins run short.
#pragma once

#include "engine/core/Handle.h"
#include "game/platform/UiCanvas.h"

namespace engine {
class Button;
class CanvasScaler;
} // namespace engine

namespace game {

class UiCanvas_CodeNotEnough : public UiCanvas {
public:
    engine::Handle<engine::Button> CloseBtn;              // set in the scene
    engine::Handle<engine::Button> AdBtn;                 // set in the scene
    engine::Handle<engine::CanvasScaler> canvasScaler;    // set in the scene

    // Showing
    void show();      // fits the reference resolution and binds the close button
    void OnAdBtn();   // asks for a rewarded video; the canvas stays open

    // Events
    void OnClientEventHandler(ClientEventType type, const EventParams& param) override;

    // Hooks
    void Awake() override;
    void OnEnable() override { show(); }

protected:
    [[nodiscard]] std::string_view CanvasName() const override { return "UiCanvas_CodeNotEnough"; }

private:
    static void OnRewardResult(const std::string& code);
};

} // namespace game
