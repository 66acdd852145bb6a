/*
 * Start binds the button, a press asks for the video, and the watched callback pays the coins
 * through GameTool and hides the pop-up. OnEnable drops the previous request each time the pop-up
 * appears.
 */
#include "game/progression/PurchasePopup.h"

#include "engine/core/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/progression/GameTool.h"

namespace game {

void PurchasePopup::Start() {
    engine::Handle<PurchasePopup> self = *this;
    if (Btn_GetCoin) Btn_GetCoin->AddListener(engine::Bind(self, &PurchasePopup::OnClickGetCoin));
}

void PurchasePopup::OnEnable() { video.Drop(); }

void PurchasePopup::OnClickGetCoin() { video.Ask(engine::Handle<PurchasePopup>(*this), &PurchasePopup::OnVideoWatched); }

void PurchasePopup::OnVideoWatched() {
    GameTool::AddCoin(kCoins);
    GetObject().SetActive(false);
}

} // namespace game
