// GSF_OfferWall: the offer wall's rewarded-video hook — a video watched after a win doubles the
// coins, one watched during a race skips the level.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class GSF_OfferWall : public engine::Component {
public:
    engine::Handle<engine::SceneObject> OfferWall;
    int SequenceID = 0;   // not used

    void ShowRewardedVideo();
    void RewardedVideoCompleted();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
