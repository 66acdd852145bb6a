/*
 * Hides its object at start and, when clicked, dispatches the event that opens the contact panel.
 */
#include "game/platform/EmailButton.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/foundation/EventManager.h"

namespace game {

void EmailButton::Start() {
    GetObject().SetActive(false);
    // Binding happens even though the object is now hidden, so the click works once something
    // shows it again.
    Bind();
}

void EmailButton::OnclickButton() {
    engine::Log::Info("点击用户协议按钮");
    EventManager::Instance().DispatchClientEvent(ClientEventType::OpenEmailPanel);
}

} // namespace game
