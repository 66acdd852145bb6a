/*
 * A press only dispatches the event; the panel that listens opens itself.
 */
#include "game/platform/UserAgreementButton.h"

#include "game/foundation/EventManager.h"

namespace game {

void UserAgreementButton::OnclickButton() {
    EventManager::Instance().DispatchClientEvent(ClientEventType::OpenUserAgreementPanel);
}

} // namespace game
