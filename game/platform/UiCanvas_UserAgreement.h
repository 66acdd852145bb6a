// UiCanvas_UserAgreement: the user agreement's panel.
#pragma once

#include "game/platform/DocumentPanel.h"
#include "game/platform/PrivacyPolicyTool.h"

namespace game {

// Reuses DocumentPanel whole and answers its questions for the user agreement: which event opens
// it, which scene objects it uses, and what text it shows at what height.
class UiCanvas_UserAgreement : public DocumentPanel {
protected:
    [[nodiscard]] ClientEventType OpensOn() const override { return ClientEventType::OpenUserAgreementPanel; }
    [[nodiscard]] std::string_view CloseButtonName() const override { return "CloseButton_UserAgreement"; }
    [[nodiscard]] std::string_view CanvasName() const override { return "UiCanvas_UserAgreement"; }
    [[nodiscard]] std::string_view ContentName() const override { return "UserContent_UserAgreement"; }
    // A reference to the string in PrivacyPolicyTool, not a copy, so that string has to stay
    // alive.
    [[nodiscard]] const std::string& Content() const override { return PrivacyPolicyTool::UserAgreementContent; }
    [[nodiscard]] int Height() const override { return PrivacyPolicyTool::UserAgreementHeight; }
};

} // namespace game
