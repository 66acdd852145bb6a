/*
 * Closes the simulated video: the button's listeners go first, then the reward callback runs, and
 * hiding comes last.
 */
#include "game/platform/UiCanvas_RewardVideo.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/platform/SDKManager.h"

namespace game {

void UiCanvas_RewardVideo::OnClickClose() {
    if (BtnClose) BtnClose->RemoveAllListeners();
    SDKManager::Instance().RewardVideoCallBack();
    GetObject().SetActive(false);
}

} // namespace game
