/*
 * Turns a click into the event that opens the privacy policy panel.
 */
#include "game/platform/PrivacyPolicyButton.h"

#include "game/foundation/EventManager.h"

namespace game {

void PrivacyPolicyButton::OnClickButton() {
    EventManager::Instance().DispatchClientEvent(ClientEventType::OpenPrivacyPolicyPanel);
}

} // namespace game
