/*
 * Picks an animator state by the object's name and plays it from a routine that Start launches,
 * after an optional delay. On an object tagged as an opponent, the same routine then stores the
 * horse handle that AfterJump works through. A jump end that arrives before the routine has
 * reached that point finds no horse and changes nothing.
 */
#include "game/track/AnimationManager.h"

#include <array>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/foundation/Animations.h"
#include "game/foundation/Tags.h"
#include "game/track/AIPlayerManager.h"

namespace game {

std::string_view AnimationManager::StateFor(std::string_view objectName) {
    static const std::array<std::pair<std::string_view, std::string_view>, 10> table{{
        {"RigthLeft", Animations::rightLeftAnim},
        {"BackForth", Animations::backForthAnim},
        {"Pendulum", Animations::pendulumLeftRightAnim},
        {"RotatingPendulum", Animations::pendulumRotationAnim},
        {"MoveConesToSides", Animations::coneSideAnim},
        {"MoveConesToMiddle", Animations::coneMiddleAnim},
        {"HayBaleRL", Animations::hayBaleRL},
        {"HayBaleLR", Animations::hayBaleLR},
        {"BarDoor", Animations::barDoorAnimation},
        {"Sack", Animations::sackAnim},
    }};
    // The whole name must match, case included: "Sack" finds its state, while "Sack (1)" or "sack"
    // falls through to the empty view, which StartAnimation takes as nothing to play.
    for (const auto& [name, state] : table)
        if (name == objectName) return state;
    return {};
}

void AnimationManager::Awake() {
    // The one receiver of an opponent's jump end (its jump clip calls it by name).
    BindMessage("AfterJump", [this](const std::string&) { AfterJump(); });
}

void AnimationManager::Start() {
    // Fetched before the routine starts because the routine reads this handle; without an animator
    // both the speed and the play are skipped.
    hurdleAniamtor = GetObject().GetComponent<engine::Animator>();
    if (changeSpeed && hurdleAniamtor) hurdleAniamtor->SetSpeed(animSpeed);
    StartRoutine(StartAnimation());
}

engine::Routine AnimationManager::StartAnimation() {
    if (initialDelay) co_await engine::WaitRealtime(delayValue);
    if (const std::string_view state = StateFor(GetObject().Name()); !state.empty() && hurdleAniamtor)
        hurdleAniamtor->Play(state);
    if (GetObject().CompareTag(Tags::AITag)) aIPlayerManager = GetObject().GetComponent<AIPlayerManager>();
}

void AnimationManager::AfterJump() {
    AIPlayerManager* horse = aIPlayerManager.Get();
    if (!horse) return;
    horse->isDead = horse->isJumping = false;
    horse->movePlayer = true;
    // The horse's own end of a jump: the wait at a stopping point and a pending kill are over too.
    horse->AfterJump();
}

} // namespace game
