/*
 * Once a video has been watched, RewardedVideoCompleted hides the wall, finds the race controller
 * by its object's name and lets levelComplete choose between doubling the coins and skipping the
 * level. With no controller in the scene the wall still closes, but nothing is granted.
 */
#include "game/race/GSF_OfferWall.h"

#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/StoredKeys.h"
#include "game/foundation/Strings.h"
#include "game/platform/AdMediation.h"
#include "game/race/TaskManager.h"

namespace game {

// Enabling and disabling only look whether the mediation service is there.
void GSF_OfferWall::OnEnable() { (void)AdMediation::Instance(); }
void GSF_OfferWall::OnDisable() { (void)AdMediation::Instance(); }

void GSF_OfferWall::ShowRewardedVideo() { GetEngine().Store().SetInt(StoredKeys::rewardAward, 1); }

void GSF_OfferWall::RewardedVideoCompleted() {
    if (OfferWall) OfferWall->SetActive(false);
    engine::SceneObject* controller = GetEngine().Find(Strings::taskManager);
    TaskManager* tm = controller ? controller->GetComponent<TaskManager>() : nullptr;
    if (!tm) return;
    if (GameManager::Instance().levelComplete) tm->DoubleUpCoins();
    else tm->SkipLevel();
}

} // namespace game
