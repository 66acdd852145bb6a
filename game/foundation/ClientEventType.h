// ClientEventType: every event type of the client event bus; the numbers are part of the names.
#pragma once

#include <cstdint>
#include <string>

namespace game {

// Many values are never dispatched or listened to; they keep their numbers all the same.
enum class ClientEventType : std::int32_t {
    OpenAgeTipPanel = 0,
    Skip = 1,
    OpenVerfied = 2,
    OpenVerFiedTip = 3,
    OpenNonAge = 4,
    HidenSetingBtn = 5,
    ShowSettingBtn = 6,
    OpenSettingPanel = 7,
    OpenEmailPanel = 8,
    OpenPrivacyPolicyPanel = 9,
    ShowNotEnoughMoneyPanel = 10,
    RefeshUpGradeSign = 11,
    ShowTip = 12,
    OpenUserAgreementPanel = 13,
    ShowCoinNotEnouthyTip = 14,
    ShowHelperPanel = 15,
    ReturnGame = 16,
    OpenNoAdTip = 17,
    ShowATT = 18,
    PausebgMusic = 19,
    PlaybgMusic = 20,
    HidenLabel = 21,
    OpenVideoTip = 22,
    StartAutoAttack = 23,
    StopAutoAttack = 24,
    RefeshAutoTimer = 25,
    AutoRestartGame = 26,
    UnLockLevel = 27,
    PauseGame = 28,
    NormalSpeed = 29,
    DoubleSpeed = 30,
    DelHp = 31,
    SpawnItemReward = 32,
    DestroyItemReward = 33,
    StartSpawnItemReward = 34,
    OpenRewardPanel = 35,
    ShowTimer = 36,
    SetTimer = 37,
    OnGameoverGoToHome = 38,
    HidenBoxBundle = 39,
    OpenFreeSkinPanel = 40,
    GameStart = 41,
    OpenBanner = 42,
    OpenInters = 43,
    OpenRewardVideo = 44,
    OpenBigNative = 45,
    HiddenBanner = 46,
    ShowDuelMode = 47,
    ShowTeamMode = 48,
    OpenCoinPanel = 49,
    OpenPropPanel = 50,
    RefeshCoin = 51,
    ShowBanner = 52,
    Show_Timer = 53,
    Refesh_Timer = 54,
    ShowAchievementPanel = 55,
    ShowADSign = 56,
    HidenADSign = 57,
    Claim = 58,
    DoubleClaim = 59,
    ShowFreeSkin = 60,
    CanStart = 61,
    ButtonClick = 62,
};

inline constexpr int kClientEventTypeCount = static_cast<int>(ClientEventType::ButtonClick) + 1;

// The value's name, or its number when it names no value.
[[nodiscard]] std::string ToString(ClientEventType type);

} // namespace game
