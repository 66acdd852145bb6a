// RewardPanels: the menu's reward offers — the daily sign-in that opens over the menu when a
// prize is due, the prize wheel with its prize pop-up and doubling button, and the video coin
// packs in the coins panel.
#pragma once

namespace engine { class SceneObject; }

namespace content {

// Adds the panels to the menu canvas, their buttons to the main page and the packs to the coins panel.
void AddRewardPanels(engine::SceneObject& canvas, engine::SceneObject& mainPage, engine::SceneObject& coinsPanel);

} // namespace content
