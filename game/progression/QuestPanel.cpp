/*
 * Each enabling starts a routine that waits 0.2 seconds, then requests the banner before the
 * interstitial.
 */
#include "game/progression/QuestPanel.h"

#include "game/platform/SDKManager.h"

namespace game {

void QuestPanel::OnEnable() { StartRoutine(AskForAds()); }

engine::Routine QuestPanel::AskForAds() {
    co_await engine::WaitSeconds{0.2f};
    SDKManager::Instance().ShowBanner("0");
    SDKManager::Instance().ShowInters();
}

} // namespace game
