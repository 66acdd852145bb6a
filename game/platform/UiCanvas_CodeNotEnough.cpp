/*
 * Opens a panel on the not-enough-money event and offers a rewarded video from it. Awake binds the
 * ad button, while show rebinds the close button each time the canvas is enabled. A press on the
 * ad button claims the bridge's reward slot and then requests the video.
 */
#include "game/platform/UiCanvas_CodeNotEnough.h"

#include "engine/core/Bind.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "game/platform/SDKManager.h"
#include "game/platform/VelaSDKInterface.h"

namespace game {

void UiCanvas_CodeNotEnough::Awake() {
    if (AdBtn) {
        engine::Handle<UiCanvas_CodeNotEnough> self = *this;
        AdBtn->AddListener(engine::Bind(self, &UiCanvas_CodeNotEnough::OnAdBtn));
    } else {
        Missing("AdBtn");
    }
    WakeHidden({ClientEventType::ShowNotEnoughMoneyPanel}, true);
}

void UiCanvas_CodeNotEnough::OnClientEventHandler(ClientEventType type, const EventParams&) {
    if (type == ClientEventType::ShowNotEnoughMoneyPanel) Open();
}

void UiCanvas_CodeNotEnough::show() {
    FitReferenceResolution(canvasScaler.Get());
    if (!CloseBtn) Missing("CloseBtn");
    BindClose(CloseBtn.Get());
}

void UiCanvas_CodeNotEnough::OnAdBtn() {
    // The slot is filled before the request so that the answer finds this handler; whatever
    // handler was set before is replaced.
    VelaSDKInterface::Instance().OnRewardVideo = &UiCanvas_CodeNotEnough::OnRewardResult;
    SDKManager::Instance().ShowReward();
}

void UiCanvas_CodeNotEnough::OnRewardResult(const std::string& code) {
    // No reward is tied to this offer yet; the answer is only noted.
    engine::Log::Info(code == "1" ? "UiCanvas_CodeNotEnough: video watched" : "UiCanvas_CodeNotEnough: video not finished");
}

} // namespace game
