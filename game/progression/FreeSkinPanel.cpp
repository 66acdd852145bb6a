#include "game/progression/FreeSkinPanel.h"

#include "engine/core/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/EventManager.h"
#include "game/progression/GameTool.h"

namespace game {

void FreeSkinPanel::Start() {
    engine::Handle<FreeSkinPanel> self = *this;
    if (Btn_Free) Btn_Free->AddListener(engine::Bind(self, &FreeSkinPanel::OnClickFreeSkin));
    if (BtnClose) BtnClose->AddListener(engine::Bind(self, &FreeSkinPanel::OnClosePanel));
}

void FreeSkinPanel::OnEnable() {
    video.Drop();
    if (BtnClose) BtnClose->GetObject().SetActive(false);
    GetSkinSprite();
    if (tempIndex < 0) {
        // Every skin owned: nothing to offer, and the race must not wait for a choice.
        Close();
        return;
    }
    StartRoutine(ShowCloseLater());
}

void FreeSkinPanel::GetSkinSprite() {
    const std::int32_t number = GameTool::GetUnlockSkin();
    tempIndex = number == GameTool::kNoSkin ? -1 : number - 1;
    if (Img_Free && tempIndex >= 0 && static_cast<size_t>(tempIndex) < SkinList.size())
        Img_Free->SetSprite(SkinList[static_cast<size_t>(tempIndex)]);
}

engine::Routine FreeSkinPanel::ShowCloseLater() {
    co_await engine::WaitSeconds(kCloseDelay);
    if (BtnClose) BtnClose->GetObject().SetActive(true);
}

void FreeSkinPanel::OnClickFreeSkin() {
    if (tempIndex < 0) return;
    video.Ask(engine::Handle<FreeSkinPanel>(*this), &FreeSkinPanel::OnVideoWatched);
}

void FreeSkinPanel::OnVideoWatched() {
    // Declining drops the request, but a panel hidden by other means must not start the race again.
    if (!GetObject().ActiveInHierarchy()) return;
    engine::Log::Info("试用皮肤");
    GameTool::ShowSelectSkin(tempIndex);
    EventManager::Instance().DispatchClientEvent(ClientEventType::ShowFreeSkin, {});
    Close();
}

void FreeSkinPanel::OnClosePanel() {
    // The race has heard CanStart already once the panel is gone.
    if (!GetObject().ActiveInHierarchy()) return;
    // A video answered after the player declined must not change the skin for the race.
    video.Drop();
    Close();
}

void FreeSkinPanel::Close() {
    EventManager::Instance().DispatchClientEvent(ClientEventType::CanStart, {});
    GetObject().SetActive(false);
}

} // namespace game
