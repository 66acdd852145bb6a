// CoinPack: one coin-pack button — 500 coins for one video, or 1500, 3000 or 5000 for a
// series of 2, 3 or 5 — locked behind its 30 s countdown after it pays.
#pragma once

#include <cstdint>
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/foundation/EngineForward.h"
#include "game/foundation/IClientEventListener.h"
#include "game/foundation/ScopedClientEventSubscription.h"
#include "game/progression/RewardedVideo.h"

namespace game {

class CoinPack : public engine::Component, public IClientEventListener {
public:
    static constexpr std::int32_t kSingleVideoCoins = 500;   // pack 1

    // Scene data
    std::int32_t Index = 1;                             // the pack, 1 to 4
    engine::Handle<engine::Text> ReliveTxt;             // the progress, "[1/3]"
    engine::Handle<engine::SceneObject> ObjTimer;       // the countdown (a TimerHelper with this Index)

    // Buttons
    void OnClickVideo();   // "1" from the video counts it

    // Bus: ShowTimer locks, ButtonClick unlocks, each only for this pack's number.
    void OnClientEventHandler(ClientEventType type, const EventParams& param) override;

    // Engine hooks
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowProgress();
    void OnVideoWatched();
    void Pay();
    void SetInteractable(bool value);

    ScopedClientEventSubscription subscription;
    RewardedVideo video;
};

} // namespace game
