/*
 * Puts the game's conditions in front of the native bridge: a login before payment, open gates and
 * loaded ads before showing, and an ad on return from the background. Calls without such a
 * condition go straight through Sdk(). Banner and delayed interstitial requests close a gate that
 * the per-frame update reopens later. The first-show flags in TimerTool link the ReturnGame event
 * to OnApplicationPause, which reads them to decide whether a return shows an ad.
 */
#include "game/platform/SDKManager.h"

#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/TimerTool.h"
#include "game/platform/VelaSDKCallback.h"
#include "game/platform/VelaSDKInterface.h"
#include "game/platform/Version.h"

namespace game {

namespace {

VelaSDKInterface& Sdk() { return VelaSDKInterface::Instance(); }

void Dispatch(ClientEventType type) { EventManager::Instance().DispatchClientEvent(type); }

} // namespace

void SDKManager::Login() {
    // InitCallback doubles as the way to reach the receiver that holds the login state.
    if (VelaSDKCallback::InitCallback().IsLogin) {
        engine::Log::Info("玩家已经登录");
        return;
    }
    Sdk().Login();
}

void SDKManager::Pay(int Price, const std::string& ProductId, const std::string& ProductName,
                     const std::string& ProductDesc) {
    if (VelaSDKCallback::InitCallback().IsLogin) Sdk().Pay(Price, ProductId, ProductName, ProductDesc);
    else Sdk().Login();
}

void SDKManager::SetPropDeliveredComplete(const std::string& orderId) { Sdk().SetPropDeliveredComplete(orderId); }
void SDKManager::GetGift(const std::string& code) { Sdk().Gift(code); }
void SDKManager::QueryGameDate(const std::string& url) { Sdk().queryGameData(url); }
void SDKManager::Exit() { Sdk().Exit(); }
void SDKManager::UmCustomeEvent(const std::string& eventName) { Sdk().UmCustomEvent(eventName); }

bool SDKManager::IsVideoFlag() { return Sdk().getVideoFlag(); }
bool SDKManager::IsInterFlag() { return Sdk().getIntersFlag(); }
bool SDKManager::IsBigNativeFlag() { return Sdk().getBigNativeFlag(); }
bool SDKManager::IsNativeIntersFlag() { return Sdk().getNativeIntersFlag(); }

void SDKManager::ShowBanner(const std::string& msg) {
    // The gate is tested before anything is hidden, so a refused request leaves the ad on screen
    // alone.
    if (!mCanShowBanner) return;
    HidenBanner();
    HidenBigNative();
    mCanShowBanner = false;
    Sdk().ShowBanner(msg);
}

void SDKManager::HidenBanner() { Sdk().HideBanner(); }
void SDKManager::HidenBigNative() { Sdk().hideBigNative(); }

void SDKManager::ShowInters() {
    if (!mCanShowInters) return;
    mCanShowInters = false;
    // A new request restarts the delay of one still waiting: one ad, never two.
    if (pendingInters != 0) StopRoutine(pendingInters);
    pendingInters = StartRoutine(ShowIntersLater(this));
    IsShow = pendingInters != 0;
}

// Real time, so a paused game still gets its ad; the flag is asked when the delay is over
// because the ad may have loaded or gone meanwhile.
engine::Routine SDKManager::ShowIntersLater(engine::Handle<SDKManager> self) {
    co_await engine::WaitRealtime{kIntersDelay};
    // The facade may have gone during the wait, so the handle is tested before its fields are
    // touched.
    if (!self) co_return;
    if (Sdk().getIntersFlag()) Sdk().ShowInters();
    self->IsShow = false;
    // Cleared so that the next request does not try to stop a routine that has already finished.
    self->pendingInters = 0;
}

void SDKManager::ShowInters2() {
    if (mCanShowInters && IsInterFlag()) Sdk().ShowInters();
}

void SDKManager::ShowBigNative() {
    // Tested before the hiding, so that without a loaded ad the current banner stays.
    if (!IsBigNativeFlag()) return;
    HidenBigNative();
    HidenBanner();
    Sdk().showBigNative();
}

void SDKManager::ShowBigNativeInters() {
    if (IsNativeIntersFlag()) Sdk().showNativeInters();
}

void SDKManager::ShowSplash() {
    if (TimerTool::IsHaveShowSplash) {
        // Too soon after the last splash: an interstitial instead, and the stamp stays.
        if (TimerTool::GetSpawn() < kSplashSpacing) {
            ShowInters2();
            return;
        }
        Sdk().ShowSplash();
    } else {
        Sdk().ShowSplash();
        TimerTool::IsHaveShowSplash = true;
    }
    TimerTool::SetLastDateTime();
}

void SDKManager::ShowReward() {
    // Offline the request ends silently; online without a loaded video the player gets the tip.
    // Neither case pauses the game.
    if (GetEngine().App().InternetReachability() == engine::NetworkReachability::NotReachable) return;
    if (!IsVideoFlag()) {
        Dispatch(ClientEventType::OpenNoAdTip);
        return;
    }
    // ReturnGame disarms the resume ad, so coming back from the video shows none.
    Dispatch(ClientEventType::ReturnGame);
    Dispatch(ClientEventType::PauseGame);
    Sdk().ShowReward();
}

void SDKManager::RewardVideoCallBack() {
    // The handler is copied before it is called, so it may replace OnRewardVideo while it runs.
    if (const auto handler = Sdk().OnRewardVideo) handler("1");
}

// Acts on the return only. A flag that is false uses up one return and becomes true: after
// ReturnGame the first return shows nothing and the second asks for an ad. Channels outside both
// groups show none.
void SDKManager::OnApplicationPause(bool paused) {
    if (paused) return;
    if (Version::IsXiaoMi() || Version::IsDouYin()) {
        if (TimerTool::IsFirstShowInters) ShowInters2();
        else TimerTool::IsFirstShowInters = true;
    } else if (Version::IsOppo() || Version::IsVivo()) {
        if (TimerTool::IsFirstShowSplash) ShowSplash();
        else TimerTool::IsFirstShowSplash = true;
    }
}

// Clears only the flag that this channel reads in OnApplicationPause, so the channel groups here
// and there must stay the same.
void SDKManager::OnClientEventHandler(ClientEventType type, const EventParams&) {
    if (type != ClientEventType::ReturnGame) return;
    if (Version::IsXiaoMi() || Version::IsDouYin()) TimerTool::IsFirstShowInters = false;
    else if (Version::IsOppo() || Version::IsVivo()) TimerTool::IsFirstShowSplash = false;
}

} // namespace game
