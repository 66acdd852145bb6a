/*
 * Shows the large native ad kAdDelay after enabling and swaps it for banner "0" on disabling.
 */
#include "game/progression/FreeSkinPanel1.h"

#include "game/platform/SDKManager.h"
#include "game/progression/GameTool.h"

namespace game {

void FreeSkinPanel1::OnEnable() { StartRoutine(ShowAdLater()); }

engine::Routine FreeSkinPanel1::ShowAdLater() {
    co_await engine::WaitSeconds(kAdDelay);
    SDKManager::Instance().ShowBigNative();
}

void FreeSkinPanel1::OnDisable() {
    SDKManager::Instance().HidenBigNative();
    SDKManager::Instance().ShowBanner("0");
}

// Does nothing if no trial is in force and no earlier skin is stored.
void FreeSkinPanel1::OnDestroy() { GameTool::RestoreSkin(); }

} // namespace game
