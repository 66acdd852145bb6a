// DoubleCoinsBtn: pays again, for a rewarded video, the coins its text shows, then hides.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/foundation/EngineForward.h"
#include "game/progression/RewardedVideo.h"

namespace game {

class DoubleCoinsBtn : public engine::Component {
public:
    // Scene data
    engine::Handle<engine::Button> BtnDouble;
    engine::Handle<engine::Text> TxtReward;   // a whole number of coins

    // After the video, pays the amount; text that is not a whole positive number pays
    // nothing, logs one error line and leaves the button where it is.
    void OnClickDouble();

    // Engine hooks
    void OnEnable() override;
    void Start() override;

private:
    void OnVideoWatched();

    RewardedVideo video;
};

} // namespace game
