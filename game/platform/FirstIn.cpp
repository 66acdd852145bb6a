#include "game/platform/FirstIn.h"

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "game/platform/SDKManager.h"
#include "game/platform/VelaSDKCallback.h"
#include "game/platform/VelaSDKInterface.h"

namespace game {

namespace {

// The handlers touch only the receiver's flag and the log, so an answer that arrives after
// start-up's scene has gone is still safe. Made once per process.
void LoginSucceeded() {
    engine::Log::Info("登录成功,进入游戏...");
    VelaSDKCallback::InitCallback().IsLogin = true;
}
void LoginFailed() { engine::Log::Error("登录失败！"); }
void InitSucceeded() { engine::Log::Info("初始化成功，登录游戏"); }
void InitFailed() { engine::Log::Info("SDK初始化失败！"); }

} // namespace

void FirstIn::InstallHandlers() {
    VelaSDKInterface& bridge = VelaSDKInterface::Instance();
    bridge.OnLoginSuccess = &LoginSucceeded;
    bridge.OnLoginFail = &LoginFailed;
    bridge.OnInitSDKSuccessful = &InitSucceeded;
    bridge.OnInitSDKFail = &InitFailed;
}

void FirstIn::Awake() {
    InstallHandlers();
    VelaSDKCallback& receiver = VelaSDKCallback::InitCallback();
    // Start-up has already run in this process: the scene was entered again.
    if (receiver.IsLogin || receiver.IsShowLogin) return;
    SDKManager::Instance().Login();
    SDKManager::Instance().Init();   // the play-time check, for a player stored as a minor
    subscription.Subscribe(this, {ClientEventType::Skip});
    receiver.IsShowLogin = true;
    SDKManager::Instance().ShowSplash();
    GetEngine().DontDestroyOnLoad(GetObject());
}

void FirstIn::OnClientEventHandler(ClientEventType type, const EventParams&) {
    if (type != ClientEventType::Skip) return;
    engine::SceneManager& scenes = GetEngine().Scenes();
    scenes.LoadScene(scenes.ActiveSceneName());
}

} // namespace game
