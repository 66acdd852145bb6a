#include "app/desktop/BackKey.h"

#include "app/desktop/UiView.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/foundation/Strings.h"
#include "game/race/TaskManager.h"

namespace desktop {

namespace {

// A panel's way out is the button named so, as in every panel of the game that can be closed.
constexpr const char* kCloseButton = "Close";

game::TaskManager* RaceController(engine::Engine& engine) {
    engine::SceneObject* object = engine.Find(game::Strings::taskManager);
    return object ? object->GetComponent<game::TaskManager>() : nullptr;
}

bool Shown(const engine::SceneObject* object) { return object && object->ActiveInHierarchy(); }

} // namespace

BackAction PressBackKey(engine::Engine& engine, const UiView& view) {
    game::TaskManager* race = RaceController(engine);
    if (race && race->isPaused) {
        race->ResumeGame();
        return BackAction::Resumed;
    }
    if (engine::Button* close = view.TopButtonNamed(kCloseButton); close && close->Press()) return BackAction::Closed;
    if (race && Shown(race->uI_Elements.purchasePanel.Get())) {
        race->ClosedPanal();
        return BackAction::Closed;
    }
    // The race can be paused exactly when its pause button is on screen.
    if (race && race->uI_Elements.pauseBtn && Shown(&race->uI_Elements.pauseBtn->GetObject())) {
        race->PauseGame();
        return BackAction::Paused;
    }
    return BackAction::None;
}

} // namespace desktop
