// PrivacyPolicyTool: the privacy policy and the user agreement of this build's publisher, with the
// heights their scrolling panels need, loaded once from the packaged texts.
#pragma once

#include <string>
#include <string_view>

#include "engine/process/ProcessState.h"

namespace game {

class PrivacyPolicyTool {
public:
    // One publisher's pair of documents.
    struct Documents {
        std::string_view privacyPolicyResource;
        std::string_view userAgreementResource;
        int privacyPolicyHeight;    // layout units of the privacy policy's text area
        int userAgreementHeight;    // layout units of the user agreement's text area
    };
    static constexpr Documents kOrvex{"隐私政策_Orvex", "用户协议_Orvex", 31000, 28000};      // the XiaoMi build's publisher
    static constexpr Documents kQuenby{"隐私政策_Quenby", "用户协议_Quenby", 3300, 16100};   // the Oppo and Vivo builds' publisher
    // A build for no store (the desktop game, the other channels) has documents of its own, so its
    // legal panels are never empty; their heights hold their whole text at the panels' font size.
    static constexpr Documents kDefault{"隐私政策_Default", "用户协议_Default", 1200, 1120};

    static std::string UserAgreementContent;          // full text of the user agreement
    static std::string PrivacyPolicyContent;          // full text of the privacy policy
    static int UserAgreementHeight;                   // layout units
    static int PrivacyPolicyHeight;                   // layout units

    // Loading: the documents of this build's channel. Runs at start-up, before any panel can open.
    static void LoadUserAgreement();
    static void LoadOrvexContent();
    static void LoadQuenbyContent();
    static void LoadDefaultContent();
    // Which documents a build of the current channel shows.
    [[nodiscard]] static const Documents& ForCurrentChannel();

private:
    static void Load(const Documents& documents);
    static const engine::ProcessState::Registrar processState;   // empty texts, heights 0
};

} // namespace game
