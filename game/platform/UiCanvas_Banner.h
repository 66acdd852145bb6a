// UiCanvas_Banner: the simulated banner; a banner request opens it, hiding the banner closes it.
#pragma once

#include "game/platform/AdCanvas.h"

namespace game {

class UiCanvas_Banner : public AdCanvas {
public:
    void OnClientEventHandler(ClientEventType type, const EventParams& param) override;
    void Awake() override { WakeAdCanvas({ClientEventType::OpenBanner, ClientEventType::HiddenBanner}, Coverage::Strip); }

protected:
    [[nodiscard]] std::string_view CanvasName() const override { return "UiCanvas_Banner"; }
};

} // namespace game
