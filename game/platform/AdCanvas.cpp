/*
 * Opening binds the close button and, for a full-screen canvas, puts a cover on the application;
 * closing takes both off again. WakeAdCanvas has to run first, since it sets the coverage and
 * finds the button that the later steps use.
 */
#include "game/platform/AdCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"

namespace game {

void AdCanvas::WakeAdCanvas(std::initializer_list<ClientEventType> types, Coverage kind) {
    coverage = kind;
    engine::SceneObject* close = GetObject().FindChild(kClosePath);
    BtnClose = close ? close->GetComponent<engine::Button>() : nullptr;
    if (!BtnClose) Missing(kClosePath);
    WakeHidden(types, true);
}

void AdCanvas::OnEnable() {
    show();
    if (coverage == Coverage::FullScreen && !covering) {
        covering = true;
        GetEngine().App().Cover();
    }
}

void AdCanvas::OnDisable() {
    // The flag pairs each Cover with one Uncover; a Strip canvas never sets it and returns here.
    if (!covering) return;
    covering = false;
    GetEngine().App().Uncover();
}

void AdCanvas::show() {
    engine::Log::Info("show");
    BindClose(BtnClose.Get());
}

void AdCanvas::OnClickClose() {
    // The next opening binds it afresh, exactly once.
    if (BtnClose) BtnClose->RemoveAllListeners();
    UiCanvas::OnClickClose();
}

} // namespace game
