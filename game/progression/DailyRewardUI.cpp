/*
 * Shows one day of the sign-in panel. Initialize reads day and reward, and Refresh reads state, so
 * the owner sets those fields before each call.
 */
#include "game/progression/DailyRewardUI.h"

#include <string>

#include "engine/log/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void DailyRewardUI::Awake() {
    if (imageReward) colorUnclaimed = imageReward->Color();
}

void DailyRewardUI::Initialize() {
    if (textDay) textDay->SetText(engine::Format("第 {0} 天", day));
    if (textReward) {
        // An amount below 1 shows the unit alone; 100 coins read "100", or "100 金币" with
        // showRewardName.
        if (reward.reward < 1) textReward->SetText(reward.unit);
        else if (showRewardName) textReward->SetText(std::to_string(reward.reward) + " " + reward.unit);
        else textReward->SetText(std::to_string(reward.reward));
    }
    if (imageReward) imageReward->SetSprite(reward.sprite);
}

void DailyRewardUI::Refresh() {
    if (!imageRewardBackground) return;
    // Claimed and claimable days share colorClaim.
    imageRewardBackground->SetColor(state == DailyRewardState::UNCLAIMED_UNAVAILABLE ? colorUnclaimed : colorClaim);
}

} // namespace game
