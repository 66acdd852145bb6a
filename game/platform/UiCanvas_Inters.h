// UiCanvas_Inters: the simulated interstitial; closing it only hides it.
#pragma once

#include "game/platform/AdCanvas.h"

namespace game {

class UiCanvas_Inters : public AdCanvas {
public:
    void OnClientEventHandler(ClientEventType type, const EventParams&) override {
        if (type == ClientEventType::OpenInters) Open();
    }
    void Awake() override { WakeAdCanvas({ClientEventType::OpenInters}, Coverage::FullScreen); }

protected:
    [[nodiscard]] std::string_view CanvasName() const override { return "UiCanvas_Inters"; }
};

} // namespace game
