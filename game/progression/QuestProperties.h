// QuestProperties: one rung of the experience ladder — the reward a level pays and its icons.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {
struct Sprite;
}

namespace game {

struct QuestProperties {
    enum class RewardType : std::int32_t {
        Coins = 0,
        Price = 1,   // labelled as cash, paid as coins
        Other = 2,   // a skin
    };

    std::int32_t itemIndex = 0;                                 // 1-based skin number a skin reward grants
    std::shared_ptr<const engine::Sprite> rewardIcon;          // the row's icon before its level is reached
    std::shared_ptr<const engine::Sprite> unlockRewardIcon;    // once reached; also the reward panel's icon
    std::int32_t rewardAmount = 0;                              // coins paid on claim, whatever the type
    RewardType rewardType = RewardType::Coins;
};

} // namespace game
