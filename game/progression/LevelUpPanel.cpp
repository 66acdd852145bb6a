/*
 * Enabling the panel requests the native ad first, then the interstitial.
 */
#include "game/progression/LevelUpPanel.h"

#include "game/platform/SDKManager.h"

namespace game {

void LevelUpPanel::OnEnable() {
    SDKManager::Instance().ShowBigNative();
    SDKManager::Instance().ShowInters();
}

} // namespace game
