/*
 * Turns a click on the object's own button into an analytics event. Start binds the handler, and
 * each click looks the event up by the name the object has at that moment, so renaming the object
 * can change or silence the report.
 */
#include "game/progression/GameButtons.h"

#include <string>

#include "engine/core/Bind.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "game/platform/CustomeEventName.h"
#include "game/platform/SDKManager.h"

namespace game {

void GameButtons::Start() {
    auto* button = GetObject().GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("GameButtons: the scene has no control 'Button' on " + GetObject().Name());
        return;
    }
    engine::Handle<GameButtons> self = *this;
    button->AddListener(engine::Bind(self, &GameButtons::OnClickBtn));
}

void GameButtons::OnClickBtn() {
    const std::string_view event = CustomeEventName::ForButton(GetObject().Name());
    if (!event.empty()) SDKManager::Instance().UmCustomeEvent(std::string(event));
}

} // namespace game
