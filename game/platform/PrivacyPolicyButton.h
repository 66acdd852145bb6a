// PrivacyPolicyButton: opens the privacy policy's panel.
#pragma once

#include "game/platform/ClickButton.h"

namespace game {

class PrivacyPolicyButton : public ClickButton {
public:
    void OnClickButton();

protected:
    void OnClicked() override { OnClickButton(); }
    [[nodiscard]] std::string_view ComponentName() const override { return "PrivacyPolicyButton"; }
};

} // namespace game
