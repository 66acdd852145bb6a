// UiCanvas_EmailPanel: the contact panel.
#pragma once

#include "game/platform/InfoPanel.h"

namespace game {

// Supplies InfoPanel with the event to open on, the name of the close button and the canvas's own
// name, and adds no behaviour itself.
class UiCanvas_EmailPanel : public InfoPanel {
protected:
    [[nodiscard]] ClientEventType OpensOn() const override { return ClientEventType::OpenEmailPanel; }
    [[nodiscard]] std::string_view CloseButtonName() const override { return "Btn_Close_UserPanel"; }
    [[nodiscard]] std::string_view CanvasName() const override { return "UiCanvas_EmailPanel"; }
};

} // namespace game
