// QuestSlot: one row of the experience ladder's list — its icon, bar and labels.
#pragma once

#include "engine/core/Component.h"
#include "game/foundation/EngineForward.h"

namespace game {

class QuestSlot : public engine::Component {
public:
    // Scene data (set in the row template)
    engine::Handle<engine::Image> rewardIcon;
    engine::Handle<engine::Image> fillBar;      // fill 0..1 is the row's progress
    engine::Handle<engine::Text> rewardAmount;
    engine::Handle<engine::Text> requiredExp;
    engine::Handle<engine::Text> expLvl;
};

} // namespace game
