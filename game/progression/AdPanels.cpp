#include "game/progression/AdPanels.h"

#include "game/platform/SDKManager.h"

namespace game {

void AdPanel::OnEnable() {
    SDKManager& sdk = SDKManager::Instance();
    if (first == PanelAd::Banner) sdk.ShowBanner("0");
    else sdk.ShowBigNative();
    SDKManager::Instance().ShowInters();
}

void CoinsDialogueBox::OnEnable() { StartRoutine(ShowAdsLater()); }

engine::Routine CoinsDialogueBox::ShowAdsLater() {
    co_await engine::WaitSeconds(kAdDelay);
    SDKManager::Instance().ShowBigNative();
    SDKManager::Instance().ShowInters();
}

} // namespace game
