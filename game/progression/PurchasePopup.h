// PurchasePopup: the race results' offer of 1000 coins for a rewarded video.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/foundation/EngineForward.h"
#include "game/progression/RewardedVideo.h"

namespace game {

class PurchasePopup : public engine::Component {
public:
    static constexpr int kCoins = 1000;

    // Scene data
    engine::Handle<engine::Button> Btn_GetCoin;

    void OnClickGetCoin();   // "1" from the video pays and hides the pop-up

    // Engine hooks
    void OnEnable() override;
    void Start() override;

private:
    void OnVideoWatched();

    RewardedVideo video;
};

} // namespace game
