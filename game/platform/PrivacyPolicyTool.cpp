/*
 * Picks the pair of legal documents for the build's channel and copies their texts and panel
 * heights into static fields. LoadUserAgreement asks ForCurrentChannel for the pair, the other
 * public loaders pass a fixed one, and all of them end in Load. The fields are empty texts and
 * heights of 0 until a load has run, and again after a process reset.
 */
#include "game/platform/PrivacyPolicyTool.h"

#include <optional>

#include "engine/device/Resources.h"
#include "engine/log/Log.h"
#include "game/platform/Version.h"

namespace game {

namespace {

// A document the build lacks is a packaging fault: it is named in the log and its panel stays empty.
std::string LoadDocument(std::string_view resource) {
    std::optional<std::string> text = engine::Resources::LoadText(resource);
    if (!text) {
        engine::Log::Error("PrivacyPolicyTool: the build has no text resource '" + std::string(resource) + "'");
        return {};
    }
    // The move takes the string out of the optional; returning *text as it stands would copy the
    // whole document.
    return std::move(*text);
}

} // namespace

void PrivacyPolicyTool::LoadUserAgreement() { Load(ForCurrentChannel()); }

void PrivacyPolicyTool::LoadOrvexContent() { Load(kOrvex); }
void PrivacyPolicyTool::LoadQuenbyContent() { Load(kQuenby); }
void PrivacyPolicyTool::LoadDefaultContent() { Load(kDefault); }

// The result refers to a static constant, so a caller may keep the reference.
const PrivacyPolicyTool::Documents& PrivacyPolicyTool::ForCurrentChannel() {
    // XiaoMi is asked before Oppo and Vivo.
    if (Version::IsXiaoMi()) return kOrvex;
    if (Version::IsOppo() || Version::IsVivo()) return kQuenby;
    return kDefault;
}

// Overwrites all four fields, so a second load leaves nothing of the first. A missing text does
// not affect the heights: kDefault without its privacy policy gives an empty string and still
// 1200.
void PrivacyPolicyTool::Load(const Documents& documents) {
    PrivacyPolicyContent = LoadDocument(documents.privacyPolicyResource);
    UserAgreementContent = LoadDocument(documents.userAgreementResource);
    PrivacyPolicyHeight = documents.privacyPolicyHeight;
    UserAgreementHeight = documents.userAgreementHeight;
}

std::string PrivacyPolicyTool::UserAgreementContent;
std::string PrivacyPolicyTool::PrivacyPolicyContent;
int PrivacyPolicyTool::UserAgreementHeight = 0;
int PrivacyPolicyTool::PrivacyPolicyHeight = 0;

const engine::ProcessState::Registrar PrivacyPolicyTool::processState(
    {.name = "PrivacyPolicyTool",
     .rank = engine::ProcessState::kServices + 10,
     .reset =
         [] {
             UserAgreementContent.clear();
             PrivacyPolicyContent.clear();
             UserAgreementHeight = 0;
             PrivacyPolicyHeight = 0;
         },
     .describe = []() -> std::string {
         return "privacy policy " + std::to_string(PrivacyPolicyContent.size()) + " bytes, " +
                std::to_string(PrivacyPolicyHeight) + " high; user agreement " +
                std::to_string(UserAgreementContent.size()) + " bytes, " + std::to_string(UserAgreementHeight) + " high";
     }});

} // namespace game
