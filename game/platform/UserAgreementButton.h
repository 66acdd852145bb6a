// UserAgreementButton: opens the user agreement's panel.
#pragma once

#include "game/platform/ClickButton.h"

namespace game {

class UserAgreementButton : public ClickButton {
public:
    void OnclickButton();

protected:
    void OnClicked() override { OnclickButton(); }
    [[nodiscard]] std::string_view ComponentName() const override { return "UserAgreementButton"; }
};

} // namespace game
