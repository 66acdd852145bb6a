// DailyRewardUI: one day of the sign-in panel — its number, its prize and whether it is
// claimed, claimable now or still to come.
#pragma once

#include <cstdint>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/foundation/EngineForward.h"
#include "game/progression/DailyRewards.h"

namespace game {

class DailyRewardUI : public engine::Component {
public:
    enum class DailyRewardState { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };

    // Scene data
    bool showRewardName = false;   // the amount is followed by its unit
    engine::Handle<engine::Text> textDay;
    engine::Handle<engine::Text> textReward;
    engine::Handle<engine::Image> imageRewardBackground;
    engine::Handle<engine::Image> imageReward;
    glm::vec4 colorClaim{1.f, 0.84f, 0.3f, 1.f};   // rgba of a claimed or claimable day
    glm::vec4 colorUnclaimed{1.f};                  // rgba of a day to come; taken from imageReward on wake

    // State
    std::int32_t day = 0;   // 1-based
    Reward reward;
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;

    // Showing
    void Initialize();   // the day's texts and sprite
    void Refresh();      // the background of the state

    // Engine hooks
    void Awake() override;
};

} // namespace game
