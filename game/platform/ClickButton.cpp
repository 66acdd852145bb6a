/*
 * Looks up the button on the component's own object and routes its presses to the virtual
 * OnClicked, so a subclass supplies only the reaction and a name for the error line.
 */
#include "game/platform/ClickButton.h"

#include "engine/core/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"

namespace game {

void ClickButton::Bind() {
    auto* button = GetObject().GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error(std::string(ComponentName()) + ": the object '" + GetObject().Name() + "' has no button");
        return;
    }
    engine::Handle<ClickButton> self = *this;
    button->AddListener(engine::Bind(self, &ClickButton::OnClicked));
}

} // namespace game
