// UiCanvas_PrivacyPolicy: the privacy policy's panel.
#pragma once

#include "game/platform/DocumentPanel.h"
#include "game/platform/PrivacyPolicyTool.h"

namespace game {

// Hands DocumentPanel what sets this panel apart: its opening event, its object names, its text
// and its height.
class UiCanvas_PrivacyPolicy : public DocumentPanel {
protected:
    [[nodiscard]] ClientEventType OpensOn() const override { return ClientEventType::OpenPrivacyPolicyPanel; }
    [[nodiscard]] std::string_view CloseButtonName() const override { return "CloseButton_PrivacyPolicy"; }
    [[nodiscard]] std::string_view CanvasName() const override { return "UiCanvas_PrivacyPolicy"; }
    [[nodiscard]] std::string_view ContentName() const override { return "UserContent_PrivacyPolicy"; }
    // Text and height come from the same tool class, and the text is returned by reference, so the
    // string must outlive its readers.
    [[nodiscard]] const std::string& Content() const override { return PrivacyPolicyTool::PrivacyPolicyContent; }
    [[nodiscard]] int Height() const override { return PrivacyPolicyTool::PrivacyPolicyHeight; }
};

} // namespace game
