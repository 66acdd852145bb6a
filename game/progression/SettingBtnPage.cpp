#include "game/progression/SettingBtnPage.h"

#include "game/foundation/EventManager.h"

namespace game {

void SettingBtnPage::OnEnable() { EventManager::Instance().DispatchClientEvent(ClientEventType::ShowSettingBtn); }

void SettingBtnPage::OnDisable() {
    // A page going with its scene hides nothing: the button goes with it.
    if (IsDestroyed()) return;
    EventManager::Instance().DispatchClientEvent(ClientEventType::HidenSetingBtn);
}

} // namespace game
