// SDKManager: the facade game code asks for ads, login, payment and analytics, with the game's ad policy.
//
// In front of the bridge it adds gaps between requests, the interstitial's delay, resume ads per
// channel and the network check, and it runs the ad, automatic-play and play-time countdowns.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/device/Texture2D.h"
#include "engine/process/ProcessState.h"
#include "engine/routine/Routine.h"
#include "engine/time/Stopwatch.h"
#include "game/foundation/IClientEventListener.h"
#include "game/foundation/ScopedClientEventSubscription.h"

namespace game {

class SDKManager : public engine::Component, public IClientEventListener {
public:
    static constexpr float kIntersDelay = 0.8f;        // real seconds from an interstitial request to the ad
    static constexpr float kNonAgeCheckPeriod = 10.f;  // game seconds between play-time checks
    static constexpr int kSplashSpacing = 10;          // wall-clock seconds within which a splash ad turns into an interstitial

    static float mShowBannerOffestTime;                // minimum game seconds between two banner requests
    static float mShowIntersOffestTime;                // the same for interstitial requests

    // The timers count integer ticks of game time (engine/time/Clock.h): float sums of frame
    // times drift a frame late within seconds.
    bool mCanShowBanner = true;              // the banner gate is open
    bool mCanShowInters = true;              // the interstitial gate is open
    std::int64_t mBannerTimer = 0;           // ticks since the banner gate closed
    std::int64_t mIntersTimer = 0;           // ticks since the interstitial gate closed
    bool IsShow = false;                     // an interstitial was asked for and waits out its delay
    std::int64_t mTimerAdd = 0;              // ticks since the last play-time check
    engine::Stopwatch stopwatch;             // play time of this run, on the engine's clock; stopped until Init or the first check
    std::int64_t totalTime = 0;              // ticks gathered towards the next second of the ad countdown
    std::int64_t intervalTime = engine::kTicksPerSecond;   // ticks left until the next second of the automatic-play countdown
    // The frame laid over a shared screenshot: the game's own, shared by every facade and never changed.
    std::shared_ptr<const engine::Texture2D> img_vignetting;
    engine::Texture2D tempVignetting;        // the frame resized to the screenshot, while combining

    static constexpr std::string_view kPicturesFolder = "Pictures";            // under the data folder
    static constexpr std::string_view kSharedScreenshot = "sharedScreenshot.jpg";
    static constexpr std::string_view kSharedType = "image/jpeg";              // what the file is

    SDKManager();

    // Instance: made on first use on an object that survives scene loads, with the receiver of
    // native messages. Fetch it anew for every call.
    [[nodiscard]] static SDKManager& Instance();
    static void SetAdTimeOffest();   // the gaps of this build's channel
    void Init();                     // starts the play-time stopwatch; arms the check for a stored minor

    // Account
    void Login();   // does nothing once logged in
    // Without a login this asks for one instead; the purchase is dropped, not queued.
    void Pay(int Price, const std::string& ProductId, const std::string& ProductName, const std::string& ProductDesc);
    void SetPropDeliveredComplete(const std::string& orderId);
    void GetGift(const std::string& code);
    void QueryGameDate(const std::string& url);
    void Exit();
    void UmCustomeEvent(const std::string& eventName);

    // Flags
    [[nodiscard]] bool IsVideoFlag();
    [[nodiscard]] bool IsInterFlag();
    [[nodiscard]] bool IsBigNativeFlag();
    [[nodiscard]] bool IsNativeIntersFlag();

    // Ads: requests are fire-and-forget; what is not loaded is skipped, never queued.
    void ShowBanner(const std::string& msg = "0");   // through the banner gate
    void HidenBanner();
    void HidenBigNative();
    void ShowInters();                              // through the gate, kIntersDelay later
    void ShowInters2();                             // at once if the gate is open; leaves it open
    void ShowBigNative();
    void ShowBigNativeInters();
    void ShowSplash();
    // Put the result handler into VelaSDKInterface::OnRewardVideo first; offline nothing happens.
    void ShowReward();
    void RewardVideoCallBack();                     // plays the part of a video that paid

    // Sharing: the screenshot under the vignette, saved as a JPEG and offered to the share sheet.
    // A failure on the way is one error line; the player sees nothing.
    void ShareScreenshot(const engine::Texture2D& _screenshot);
    // The same picture written to the data folder's shared file only; its path, or nullopt with the error line.
    std::optional<std::filesystem::path> SaveSharedScreenshot(const engine::Texture2D& _screenshot);
    // A new texture of the base's size with the vignette (scaled to it) laid over it.
    [[nodiscard]] engine::Texture2D CombineTextures(const engine::Texture2D& _baseTexture,
                                                    const engine::Texture2D& _vignettingTexture);

    // Events
    void OnClientEventHandler(ClientEventType type, const EventParams& param) override;

    // Hooks
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void OpenGates(std::int64_t deltaTicks);
    void CheckNonAge();
    [[nodiscard]] int GetTime();
    void CheckAudoAttack(std::int64_t deltaTicks);
    void SecDownTimer(std::int64_t deltaTicks);
    static engine::Routine ShowIntersLater(engine::Handle<SDKManager> self);

    engine::RoutineId pendingInters = 0;   // the routine of the interstitial that waits, if any
    ScopedClientEventSubscription subscription;   // ReturnGame, from the scene's start

    static engine::Handle<SDKManager> _instance;
    static const engine::ProcessState::Registrar processState;   // forgets the instance and the gaps
};

} // namespace game
