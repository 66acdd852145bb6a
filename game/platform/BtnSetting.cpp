/*
 * Sends the open-settings event on a click and switches its own object on or off when the show and
 * hide events arrive.
 */
#include "game/platform/BtnSetting.h"

#include "engine/core/SceneObject.h"
#include "game/foundation/EventManager.h"

namespace game {

void BtnSetting::Start() {
    subscription.Subscribe(this, {ClientEventType::HidenSetingBtn, ClientEventType::ShowSettingBtn});
    // This Start replaces ClickButton's, so it has to bind the click itself or the button would do
    // nothing.
    Bind();
}

void BtnSetting::OnClickBtn() { EventManager::Instance().DispatchClientEvent(ClientEventType::OpenSettingPanel); }

void BtnSetting::OnClientEventHandler(ClientEventType type, const EventParams&) {
    if (type == ClientEventType::ShowSettingBtn) GetObject().SetActive(true);
    else if (type == ClientEventType::HidenSetingBtn) GetObject().SetActive(false);
}

} // namespace game
