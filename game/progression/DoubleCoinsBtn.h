// DoubleCoinsBtn: pays again, for a rewarded video, the coins its text shows, then shows the
// doubled prize and hides.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/foundation/EngineForward.h"
#include "game/progression/RewardedVideo.h"

namespace game {

class DoubleCoinsBtn : public engine::Component {
public:
    // Scene data
    engine::Handle<engine::Button> BtnDouble;
    engine::Handle<engine::Text> TxtReward;   // a whole number of coins; shows the doubled prize once paid
    engine::Handle<engine::Text> TxtPrize;    // optional: the sentence naming the prize, rewritten once paid
    std::string PrizeFormat;                  // TxtPrize's text, {0} standing for the coins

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
