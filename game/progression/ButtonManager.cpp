/*
 * Turns the close click into a client event without parameters, then logs the click.
 */
#include "game/progression/ButtonManager.h"

#include "engine/log/Log.h"
#include "game/foundation/EventManager.h"

namespace game {

void ButtonManager::OnClickCloseBtn() {
    EventManager::Instance().DispatchClientEvent(ClientEventType::ShowHelperPanel, {});
    engine::Log::Info("OnClickCloseBtn");
}

} // namespace game
