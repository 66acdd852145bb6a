/*
 * Turns an event type into readable text by using its number as an index into a table of names.
 */
#include "game/foundation/ClientEventType.h"

#include <array>
#include <string_view>

namespace game {

namespace {

// Order is the rule here: each name sits at its enum value, so OpenVerFiedTip, value 3, is the
// fourth entry. A name too many fails to compile, but one too few leaves an empty text at the end,
// so change both lists together.
constexpr std::array<std::string_view, kClientEventTypeCount> names = {
    "OpenAgeTipPanel",
    "Skip",
    "OpenVerfied",
    "OpenVerFiedTip",
    "OpenNonAge",
    "HidenSetingBtn",
    "ShowSettingBtn",
    "OpenSettingPanel",
    "OpenEmailPanel",
    "OpenPrivacyPolicyPanel",
    "ShowNotEnoughMoneyPanel",
    "RefeshUpGradeSign",
    "ShowTip",
    "OpenUserAgreementPanel",
    "ShowCoinNotEnouthyTip",
    "ShowHelperPanel",
    "ReturnGame",
    "OpenNoAdTip",
    "ShowATT",
    "PausebgMusic",
    "PlaybgMusic",
    "HidenLabel",
    "OpenVideoTip",
    "StartAutoAttack",
    "StopAutoAttack",
    "RefeshAutoTimer",
    "AutoRestartGame",
    "UnLockLevel",
    "PauseGame",
    "NormalSpeed",
    "DoubleSpeed",
    "DelHp",
    "SpawnItemReward",
    "DestroyItemReward",
    "StartSpawnItemReward",
    "OpenRewardPanel",
    "ShowTimer",
    "SetTimer",
    "OnGameoverGoToHome",
    "HidenBoxBundle",
    "OpenFreeSkinPanel",
    "GameStart",
    "OpenBanner",
    "OpenInters",
    "OpenRewardVideo",
    "OpenBigNative",
    "HiddenBanner",
    "ShowDuelMode",
    "ShowTeamMode",
    "OpenCoinPanel",
    "OpenPropPanel",
    "RefeshCoin",
    "ShowBanner",
    "Show_Timer",
    "Refesh_Timer",
    "ShowAchievementPanel",
    "ShowADSign",
    "HidenADSign",
    "Claim",
    "DoubleClaim",
    "ShowFreeSkin",
    "CanStart",
    "ButtonClick",
};

} // namespace

std::string ToString(ClientEventType type) {
    const auto value = static_cast<std::int32_t>(type);
    // An enum can carry a number outside its list, so the range is tested before indexing: 62
    // gives ButtonClick, 63 gives the text 63.
    if (value < 0 || value >= kClientEventTypeCount) return std::to_string(value);
    return std::string(names[static_cast<std::size_t>(value)]);
}

} // namespace game
