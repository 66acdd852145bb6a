// EmailButton: opens the contact panel; it hides itself when the scene starts it.
#pragma once

#include "game/platform/ClickButton.h"

namespace game {

class EmailButton : public ClickButton {
public:
    void OnclickButton();
    void Start() override;

protected:
    void OnClicked() override { OnclickButton(); }
    [[nodiscard]] std::string_view ComponentName() const override { return "EmailButton"; }
};

} // namespace game
