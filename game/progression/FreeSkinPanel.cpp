#include "game/progression/FreeSkinPanel.h"

#include "engine/core/SceneObject.h"
#include "game/foundation/EventManager.h"

namespace game {

void FreeSkinPanel::OnClosePanel() {
    GetObject().SetActive(false);
    EventManager::Instance().DispatchClientEvent(ClientEventType::CanStart, {});
}

} // namespace game
