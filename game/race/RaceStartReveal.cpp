/*
 * Update polls startPlaying each frame and activates the target once, with revealed barring any
 * repeat.
 */
#include "game/race/RaceStartReveal.h"

#include "engine/core/SceneObject.h"
#include "game/foundation/GameManager.h"

namespace game {

void RaceStartReveal::Update() {
    if (revealed || !GameManager::Instance().startPlaying) return;
    revealed = true;
    if (target) target->SetActive(true);
}

} // namespace game
