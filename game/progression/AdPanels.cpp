/*
 * Turns every enabling of a panel into two requests to SDKManager, in a fixed order.
 */
#include "game/progression/AdPanels.h"

#include "game/platform/SDKManager.h"

namespace game {

void AdPanel::OnEnable() {
    SDKManager& sdk = SDKManager::Instance();
    if (first == PanelAd::Banner) sdk.ShowBanner("0");
    else sdk.ShowBigNative();
    SDKManager::Instance().ShowInters();
}

} // namespace game
