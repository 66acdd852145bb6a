// UiCanvas_RewardVideo: the simulated rewarded video; closing it is always a completed video.
#pragma once

#include "game/platform/AdCanvas.h"

namespace game {

class UiCanvas_RewardVideo : public AdCanvas {
public:
    void OnClientEventHandler(ClientEventType type, const EventParams&) override {
        if (type == ClientEventType::OpenRewardVideo) Open();
    }
    // Reports "1" to the handler waiting in the bridge's reward slot, then hides.
    void OnClickClose() override;
    void Awake() override { WakeAdCanvas({ClientEventType::OpenRewardVideo}, Coverage::FullScreen); }

protected:
    [[nodiscard]] std::string_view CanvasName() const override { return "UiCanvas_RewardVideo"; }
};

} // namespace game
