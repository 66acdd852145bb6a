// ToggleHelper: the sign-in panel's double-with-video switch, shown by its tick and its
// video label; its state is GameTool::IsSelected_Sign.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/foundation/EngineForward.h"

namespace game {

class ToggleHelper : public engine::Component {
public:
    // Scene data
    engine::Handle<engine::Button> Btn_Toggle;
    engine::Handle<engine::SceneObject> Obj_Sign;   // the tick
    engine::Handle<engine::SceneObject> Obj_AD;     // the video label

    void OnToggle();

    // Engine hooks
    void OnEnable() override;
    void Start() override;

private:
    void ShowState(bool selected);
};

} // namespace game
