// UiCanvas_SettingPanel: the settings panel; its controls are the menu's.
#pragma once

#include "game/platform/InfoPanel.h"

namespace game {

class UiCanvas_SettingPanel : public InfoPanel {
protected:
    [[nodiscard]] ClientEventType OpensOn() const override { return ClientEventType::OpenSettingPanel; }
    [[nodiscard]] std::string_view CloseButtonName() const override { return "CloseButton_SettingPanel"; }
    [[nodiscard]] std::string_view CanvasName() const override { return "UiCanvas_SettingPanel"; }
};

} // namespace game
