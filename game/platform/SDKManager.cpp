/*
 * Creates the facade on first use and drives its per-frame timers: the banner and interstitial
 * gates, the play-time check and the two countdowns. Update hands the same tick delta to each of
 * them, and they answer by opening a gate or dispatching a client event. Ad requests close the
 * gates, and only the passing of the channel's gap in game time reopens them here. The gaps are
 * static and set when an instance is made, while the timers belong to the instance.
 */
#include "game/platform/SDKManager.h"

#include <cstdio>

#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Clock.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/StoredKeys.h"
#include "game/platform/GameToolTimers.h"
#include "game/platform/VelaSDKCallback.h"
#include "game/platform/Version.h"
#include "game/platform/Vignette.h"

namespace game {

namespace {

// minutes:seconds, two digits at least each.
std::string Countdown(int remaining) {
    // 125 gives 02:05. Minutes are not carried into hours, so 6000 gives 100:00.
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", remaining / 60, remaining % 60);
    return text;
}

} // namespace

SDKManager& SDKManager::Instance() {
    if (!_instance || _instance->IsDestroyed()) {
        engine::Engine& engine = engine::Engine::Current();
        engine::SceneObject& holder = engine.CreateObject("SDKManager");
        // The handle is stored before the steps below, so a call to Instance from within them
        // finds this object instead of making a second one.
        _instance = &holder.AddComponent<SDKManager>();
        VelaSDKCallback::InitCallback();
        SetAdTimeOffest();
        engine.DontDestroyOnLoad(holder);
    }
    return *_instance;
}

// A channel not named here keeps the gaps it has, which are 0 at start and after a process reset.
void SDKManager::SetAdTimeOffest() {
    if (Version::IsDouYin()) {
        mShowBannerOffestTime = 15.f;
        mShowIntersOffestTime = 15.f;
    } else if (Version::IsXiaoMi() || Version::IsVivo() || Version::IsOppo()) {
        mShowBannerOffestTime = 0.f;
        mShowIntersOffestTime = 0.f;
    }
}

void SDKManager::Init() {
    stopwatch.Start();
    // Only the exact text "true" arms the check; any other value leaves the flag as it was and
    // does not switch it off.
    if (GetEngine().Store().GetString(StoredKeys::nonage) == "true") GameToolTimers::IsOpenHealthSystem = true;
}

// The stopwatch has its clock from the start: Init may come before Awake (a start-up component
// that makes the facade while its scene is still being built), and must not be undone by it.
SDKManager::SDKManager()
    : stopwatch(engine::Engine::HasCurrent() ? engine::Engine::Current().Config().clock : nullptr) {}

void SDKManager::Awake() { img_vignetting = GameVignette(); }

void SDKManager::Start() {
    subscription.Subscribe(this, {ClientEventType::ReturnGame});
}

void SDKManager::OnDestroy() {
    subscription.Reset();
    // An older instance that goes late must not clear the handle of its successor.
    if (_instance == this) _instance.Reset();
    // Destroying the facade ends the application, so its object must not be removed while the game
    // should go on.
    GetEngine().App().Quit();
}

void SDKManager::Update() {
    const engine::InputState& input = GetEngine().Input();
    if (Version::IsAndroid() && input.KeyPressedThisFrame(engine::Key::Escape)) Exit();
    if (Version::IsAndroid() && input.KeyPressedThisFrame(engine::Key::Home)) Exit();

    // The pending interstitial waits in real time on its routine (see ShowInters).
    const std::int64_t deltaTicks = GetEngine().Time().GameDeltaTicks();
    OpenGates(deltaTicks);
    if (GameToolTimers::IsOpenHealthSystem) {
        mTimerAdd += deltaTicks;
        // The check runs on the first frame past ten game seconds, and the surplus is dropped with
        // the reset to 0.
        if (mTimerAdd > engine::SecondsToTicks(kNonAgeCheckPeriod)) {
            CheckNonAge();
            mTimerAdd = 0;
        }
    }
    CheckAudoAttack(deltaTicks);
    SecDownTimer(deltaTicks);
}

// Game time: the gates stay shut through a pause.
void SDKManager::OpenGates(std::int64_t deltaTicks) {
    if (!mCanShowBanner) {
        mBannerTimer += deltaTicks;
        if (mBannerTimer > engine::SecondsToTicks(mShowBannerOffestTime)) {
            mBannerTimer = 0;
            mCanShowBanner = true;
        }
    }
    if (!mCanShowInters) {
        mIntersTimer += deltaTicks;
        if (mIntersTimer > engine::SecondsToTicks(mShowIntersOffestTime)) {
            mIntersTimer = 0;
            mCanShowInters = true;
        }
    }
}

void SDKManager::CheckNonAge() {
    if (GetTime() >= GameToolTimers::GameTime) EventManager::Instance().DispatchClientEvent(ClientEventType::OpenNonAge);
}

// Leaves the stopwatch running even if it was stopped before, so without Init the first check
// starts the count. Milliseconds are cut to whole seconds: 59999 gives 59.
int SDKManager::GetTime() {
    stopwatch.Stop();
    const auto milliseconds = stopwatch.ElapsedMilliseconds();
    stopwatch.Start();
    return static_cast<int>(milliseconds / 1000);
}

void SDKManager::CheckAudoAttack(std::int64_t deltaTicks) {
    if (GameToolTimers::AUTOTIMER() < 1) return;
    intervalTime -= deltaTicks;
    if (intervalTime > 0) return;
    // With 0.25 s left, a frame of 0.5 s brings the value to -0.25 s and then to 0.75 s. After a
    // frame longer than a second the value can stay negative, and the following frames catch up
    // one second each.
    intervalTime += engine::kTicksPerSecond;   // the overshoot is carried into the next second
    GameToolTimers::AUTOTIMER(GameToolTimers::AUTOTIMER() - 1);
    const int remaining = GameToolTimers::AUTOTIMER();
    EventManager::Instance().DispatchClientEvent(ClientEventType::RefeshAutoTimer, {Countdown(remaining)});
    // The last second sends 00:00 and then the stop; while the timer stays below 1, the test at
    // the top keeps both from being sent again.
    if (remaining <= 0) {
        engine::Log::Info("停止自动攻击");
        EventManager::Instance().DispatchClientEvent(ClientEventType::StopAutoAttack);
    }
}

void SDKManager::SecDownTimer(std::int64_t deltaTicks) {
    if (GameToolTimers::ADTime < 1) return;
    totalTime += deltaTicks;
    // At most one second is taken per frame: a frame of 2.5 s lowers ADTime by 1 and loses the
    // rest. The end has no event of its own; listeners see 00:00 as the last text.
    if (totalTime < engine::kTicksPerSecond) return;
    --GameToolTimers::ADTime;
    EventManager::Instance().DispatchClientEvent(ClientEventType::SetTimer, {Countdown(GameToolTimers::ADTime)});
    totalTime = 0;   // the overshoot is dropped
}

float SDKManager::mShowBannerOffestTime = 0.f;
float SDKManager::mShowIntersOffestTime = 0.f;
engine::Handle<SDKManager> SDKManager::_instance;

const engine::ProcessState::Registrar SDKManager::processState(
    {.name = "SDKManager",
     .rank = engine::ProcessState::kServices + 4,
     .reset =
         [] {
             _instance.Reset();
             mShowBannerOffestTime = 0.f;
             mShowIntersOffestTime = 0.f;
         },
     .describe = []() -> std::string {
         return std::string(_instance ? "an instance" : "no instance") + ", gaps " +
                std::to_string(mShowBannerOffestTime) + " s and " + std::to_string(mShowIntersOffestTime) + " s";
     }});

} // namespace game
