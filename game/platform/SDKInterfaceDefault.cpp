/*
 * Logs the requests it receives and answers the flag queries with true, so the game's flow can run
 * without a channel SDK. The banner, big native, interstitial and rewarded video calls also
 * dispatch a client event after their log line, which hands the visible part to the simulated
 * canvases. The banner and the big native ad share one pair of events and so act as a single
 * canvas here. No state is kept between calls, and no method reports a result back.
 */
#include "game/platform/SDKInterfaceDefault.h"

#include "engine/log/Log.h"
#include "game/foundation/EventManager.h"

namespace game {

namespace {

void Say(const std::string& line) { engine::Log::Info(line); }

// The simulated ad canvases stand in for the native side and listen for these.
void Open(ClientEventType type) { EventManager::Instance().DispatchClientEvent(type); }

} // namespace

void SDKInterfaceDefault::Login() { Say("登录"); }
void SDKInterfaceDefault::switchAccount() { Say("切换账号"); }

void SDKInterfaceDefault::Pay(int Price, const std::string& ProductId, const std::string& ProductName,
                              const std::string& ProductDesc) {
    Say("支付==价格" + std::to_string(Price) + "  产品Id:" + ProductId + "  产品名称:" + ProductName +
        "  产品描述：" + ProductDesc);
}
void SDKInterfaceDefault::SetPropDeliveredComplete(const std::string& orderId) { Say("分发道具完成：" + orderId); }
void SDKInterfaceDefault::Gift(const std::string& msg) { Say("兑换礼品：" + msg); }

void SDKInterfaceDefault::ShowBanner(const std::string& msg) {
    Say("显示Banner:" + msg);
    Open(ClientEventType::OpenBanner);
}
void SDKInterfaceDefault::HideBanner() {
    Say("HideBanner");
    Open(ClientEventType::HiddenBanner);
}
// A splash has no event, so nothing follows the log line; the same holds for checkBigNative and
// showNativeInters.
void SDKInterfaceDefault::ShowSplash() { Say("显示闪屏"); }
void SDKInterfaceDefault::ShowInters() {
    Say("显示插屏视频");
    Open(ClientEventType::OpenInters);
}
// The event carries no outcome, and this method does not call the OnRewardVideo handler itself.
void SDKInterfaceDefault::ShowReward() {
    Say("显示激励视频");
    Open(ClientEventType::OpenRewardVideo);
}
void SDKInterfaceDefault::showBigNative() {
    Say("显示原生大图 showBigNative");
    Open(ClientEventType::OpenBanner);
}
// Sends the same event as HideBanner, so a caller must hide before it shows: called after
// ShowBanner, this would ask for the new banner to be closed again.
void SDKInterfaceDefault::hideBigNative() {
    Say("关闭原生大图");
    Open(ClientEventType::HiddenBanner);
}
void SDKInterfaceDefault::checkBigNative() { Say("checkBigNative"); }
void SDKInterfaceDefault::showNativeInters() { Say("显示原生大图 showNativeInters"); }

// With true, the facade's ShowBigNative goes on to its hide and show calls instead of returning
// early.
bool SDKInterfaceDefault::getBigNativeFlag() { return true; }
bool SDKInterfaceDefault::getIntersFlag() { return true; }
bool SDKInterfaceDefault::getVideoFlag() { return true; }
bool SDKInterfaceDefault::isSupportExit() { return true; }
bool SDKInterfaceDefault::getNativeIntersFlag() {
    Say("判断是否有原生插屏");
    return true;
}

void SDKInterfaceDefault::Exit() { Say("退出"); }
void SDKInterfaceDefault::queryGameData(const std::string& Url) { Say("查询游戏数据：" + Url); }
void SDKInterfaceDefault::Openforum() { Say("打开论坛"); }
void SDKInterfaceDefault::OpenMoreGame() { Say("打开更多游戏"); }
void SDKInterfaceDefault::setVibrator(int vibratorTime) { Say("震动：" + std::to_string(vibratorTime)); }

void SDKInterfaceDefault::UmCustomEvent(const std::string& eventName) { Say("打点事件名：" + eventName); }
void SDKInterfaceDefault::UmRegisterEvent(const std::string& eventName) { Say("注册事件：" + eventName); }
void SDKInterfaceDefault::UmCustomEvents(const std::string& eventData) { Say("打点事件：" + eventData); }

void SDKInterfaceDefault::setGameArchive(const std::string& GameArchiveVersion, const std::string& data) {
    Say("设置游戏数据：" + GameArchiveVersion + "  " + data);
}
void SDKInterfaceDefault::getGameArchive(const std::string& GameArchiveVersion) {
    Say("获取游戏存档：" + GameArchiveVersion);
}

} // namespace game
