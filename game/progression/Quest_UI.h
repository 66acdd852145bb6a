// Quest_UI: the panels and labels of a level-up, handed to the quest manager in one piece.
// Panels and the equip button are shown by activating their objects.
#pragma once

#include "game/foundation/EngineForward.h"

namespace game {

struct Quest_UI {
    // Panels
    engine::Handle<engine::SceneObject> rewardPanel;
    engine::Handle<engine::SceneObject> levelUpPanel;
    engine::Handle<engine::SceneObject> questPanel;
    engine::Handle<engine::SceneObject> equipBtn;   // shown only for a skin reward

    // Labels
    engine::Handle<engine::Image> rewardIcon;
    engine::Handle<engine::Text> rewardInfo;
    engine::Handle<engine::Text> levelUp;
    engine::Handle<engine::Text> fromLevel;
    engine::Handle<engine::Text> toLevel;
    engine::Handle<engine::Text> totalCoins;   // the wallet after the claim
};

} // namespace game
