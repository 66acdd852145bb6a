/*
 * The switch keeps no state of its own: the flag lives in GameTool, so OnEnable refreshes and
 * redraws it whenever the component is enabled. A press on the button, bound in Start, flips the
 * flag and redraws both objects.
 */
#include "game/progression/ToggleHelper.h"

#include "engine/core/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/progression/GameTool.h"

namespace game {

void ToggleHelper::Start() {
    engine::Handle<ToggleHelper> self = *this;
    if (Btn_Toggle) Btn_Toggle->AddListener(engine::Bind(self, &ToggleHelper::OnToggle));
}

void ToggleHelper::OnEnable() {
    GameTool::SetSignSelected();
    ShowState(GameTool::IsSelected_Sign);
}

void ToggleHelper::OnToggle() {
    GameTool::IsSelected_Sign = !GameTool::IsSelected_Sign;
    ShowState(GameTool::IsSelected_Sign);
}

void ToggleHelper::ShowState(bool selected) {
    if (Obj_AD) Obj_AD->SetActive(selected);
    if (Obj_Sign) Obj_Sign->SetActive(selected);
}

} // namespace game
