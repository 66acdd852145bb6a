#include "app/window/BackKey.h"

#include "app/window/UiView.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/Strings.h"
#include "game/race/TaskManager.h"

namespace desktop {

namespace {

// A panel's way out is its button named "Close", or one of the information panels' own close
// buttons ("CloseButton_SettingPanel", "Btn_Close_UserPanel"). The banner lies under the game's
// screens and is no panel on top, so the key never closes it.
bool IsWayOut(const engine::Button& button) {
    const std::string& name = button.GetObject().Name();
    if (name != "Close" && !name.starts_with("CloseButton_") && !name.starts_with("Btn_Close_")) return false;
    const engine::Canvas* canvas = engine::Canvas::Of(button.GetObject());
    return !canvas || canvas->SortOrder() >= 0;
}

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
    if (engine::Button* close = view.TopButtonWhere(IsWayOut); close && close->Press()) return BackAction::Closed;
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
