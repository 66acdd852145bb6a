/*
 * Drives an opponent horse from trigger and collision callbacks and a repeating look ahead. These
 * set shared flags, and Update turns the flags into motion: while movePlayer is set during the
 * race it renews the running velocity each frame, so whatever halts or launches the horse has to
 * leave that flag off. isDead also marks a horse held at a corner, a stopping point or the finish,
 * whereas isKilled is set only by a fall or a crash. Either of those hands the horse to
 * TaskManager with its last spawn point, and ResetVariables readies it to run again.
 */
#include "game/track/AIPlayerManager.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Slider.h"
#include "game/foundation/Animations.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/Strings.h"
#include "game/foundation/Tags.h"
#include "game/race/TaskManager.h"
#include "game/track/FaceCamera.h"
#include "game/track/HorseMotion.h"

namespace game {

using engine::SceneObject;

namespace {

constexpr int kFastPaceLevel = 30;          // from this normal level on the opponents run faster
constexpr float kPace = 4.8f;               // units per second
constexpr float kFastPace = 4.9f;           // units per second
constexpr float kRayPauseMin = 0.15f;       // seconds between two looks ahead, at least
constexpr float kRayPauseMax = 0.25f;       // seconds, at most
constexpr float kFastRayPauseMin = 0.05f;   // seconds, from kFastPaceLevel on
constexpr float kFastRayPauseMax = 0.15f;   // seconds
constexpr float kJumpDelay = 0.1f;          // seconds from seeing a passable piece to the jump
constexpr int kColourCount = 5;             // opponent colours to draw from

} // namespace

void AIPlayerManager::Awake() {
    // The jump's end reaches us through the horse's AnimationManager, its one receiver.
    // The shared horse clips send these too; an opponent makes no sound.
    BindMessage("PlayLandSound", [this](const std::string&) { PlayLandSound(); });
    BindMessage("FirstFootStep", [this](const std::string&) { FirstFootStep(); });
    BindMessage("SecondFootStep", [this](const std::string&) { SecondFootStep(); });
    BindMessage("ThirdFootStep", [this](const std::string&) { ThirdFootStep(); });
    BindMessage("ForthFootStep", [this](const std::string&) { ForthFootStep(); });
    BindMessage("FootSteps", [](const std::string&) {});
}

// TaskManager is looked up before the colour and the first waypoint distance, which both need it.
// The pauses are set before the first look starts, because each look draws its wait from them.
void AIPlayerManager::Start() {
    engine::Engine& engine = GetEngine();
    // The normal set's level decides the pace, in both course sets.
    const int level = engine.Store().GetInt(Strings::gameLevel);
    // Level 29 runs at 4.8 and pauses 0.15 to 0.25 seconds between looks; level 30 already runs at
    // 4.9 and pauses 0.05 to 0.15.
    if (level >= kFastPaceLevel) {
        runSpeed = kFastPace;
        minRayCastDelay = kFastRayPauseMin;
        maxRayCastDelay = kFastRayPauseMax;
    } else {
        runSpeed = kPace;
        minRayCastDelay = kRayPauseMin;
        maxRayCastDelay = kRayPauseMax;
    }
    constantPosition = GetTransform().Position();
    if (SceneObject* controller = engine.Find(Strings::taskManager)) taskManager = controller->GetComponent<TaskManager>();
    const int colour = engine.Random().Range(0, kColourCount);
    if (TaskManager* tm = taskManager.Get()) {
        // The list may hold fewer than kColourCount colours: with three, a draw of 4 leaves the
        // material as it was.
        if (horseMat && colour < static_cast<int>(tm->matColors.size()))
            horseMat->color = tm->matColors[static_cast<size_t>(colour)];
        if (sliderIndex == 2) tm->GetMatIndex("Agent2", colour);
        else if (sliderIndex == 1) tm->GetMatIndex("Agent1", colour);
    }
    rb = GetObject().GetComponent<engine::Rigidbody>();
    AIAnimator = GetObject().GetComponent<engine::Animator>();
    StartRoutine(RayCasting());
    if (TaskManager* tm = taskManager.Get())
        currentTotalDistance = HorseMotion::DistanceToWaypoint(GetTransform(), *tm, targetPosCounter);
}

// Null without a TaskManager or with an index outside its list, so callers test the result. With
// two bars, index 1 is the last valid one.
engine::Slider* AIPlayerManager::Bar() const {
    TaskManager* tm = taskManager.Get();
    if (!tm || sliderIndex < 0 || sliderIndex >= static_cast<int>(tm->sliderBar.size())) return nullptr;
    return tm->sliderBar[static_cast<size_t>(sliderIndex)].Get();
}

// The first ray to hit decides, even if a later origin would see something else. Origins that are
// not set are skipped, and null means a clear view.
SceneObject* AIPlayerManager::LookAhead() const {
    const engine::Vec3 forward = GetTransform().Forward();
    for (const auto* origin : {&originPoint1, &originPoint2, &originPoint3}) {
        if (!*origin) continue;
        auto hit = GetEngine().Physics().Raycast((*origin)->GetTransform().Position(), forward, rayCastRange, detectMask);
        if (hit) return hit->object;
    }
    return nullptr;
}

// One look per routine: act on what is seen, wait a random pause, then start the next look as a
// new routine. The chain ends when a look begins with isKilled set, or when the race is finished
// by the end of the pause.
engine::Routine AIPlayerManager::RayCasting() {
    if (isKilled) co_return;   // the respawn starts a fresh check
    SceneObject* seen = LookAhead();
    // isJumping shuts out all three branches, so a horse in the air is not halted by the hurdle it
    // is clearing.
    if (seen && seen->CompareTag(Tags::hurdleTag) && !isJumping) {
        movePlayer = false;
        Stop();
    } else if (seen && seen->CompareTag(Tags::canJumpTag) && !isJumping && isStoping) {
        // Only a horse waiting at a stopping point gets here. Raising the flag now keeps the next
        // looks from starting a second jump during kJumpDelay.
        isJumping = true;
        StartRoutine(ReadyForJump());
    } else if (!seen && !isDead && !isJumping) {
        // A clear view does not release a horse that is turning or waiting, since isDead is still
        // set; the end of the turn or AfterJump does that.
        movePlayer = true;
    }
    co_await engine::WaitSeconds(GetEngine().Random().Range(minRayCastDelay, maxRayCastDelay));
    if (!GameManager::Instance().finished) StartRoutine(RayCasting());
}

engine::Routine AIPlayerManager::ReadyForJump() {
    isJumping = true;
    co_await engine::WaitSeconds(kJumpDelay);
    // Run has to come first: it sets the whole velocity and would wipe out the jump's impulse, and
    // its clip would replace the jump's.
    Run();
    Jump();
}

void AIPlayerManager::Run() {
    if (rb) rb->SetVelocity(GetTransform().Forward() * runSpeed);
    if (AIAnimator) AIAnimator->Play(Animations::runAnim);
}

void AIPlayerManager::Stop() {
    if (rb) rb->SetVelocity(zeroVector);
    if (AIAnimator) AIAnimator->Play(Animations::idleAnim);
}

void AIPlayerManager::Jump() {
    // With isGrounded off, the next moving platform the horse touches can take it on in
    // OnCollisionEnter.
    isGrounded = false;
    if (GetObject().Parent()) GetObject().SetParent(nullptr);
    if (rb) rb->AddForce(GetTransform().Up() * HorseMotion::kJumpImpulse, engine::ForceMode::VelocityChange);
    if (AIAnimator) AIAnimator->Play(Animations::jumpAnim);
}

// Dropping isDead and isStoping together with isJumping lets Update run the horse on and lets the
// next stopping point halt it again.
void AIPlayerManager::AfterJump() {
    isDead = isJumping = isStoping = isKilled = false;
    movePlayer = true;
}

// The waypoint counter, the bar distances and the running angle are left alone, so the horse
// carries on with the same leg of the course.
void AIPlayerManager::ResetVariables() {
    if (GetObject().Parent()) GetObject().SetParent(nullptr);
    isGrounded = isKilled = isTrigger = isStoping = isDead = isJumping = false;
    movePlayer = true;
    StartRoutine(RayCasting());
}

void AIPlayerManager::Update() {
    GameManager& gm = GameManager::Instance();
    const float dt = GetEngine().Time().DeltaTime();
    if (agentCanvas && cam) FaceCamera(*agentCanvas, *cam);

    // With the race on and movePlayer off, none of these branches acts and the velocity is left to
    // physics. A jump keeps its arc that way, where Run would flatten it.
    if (movePlayer && gm.startPlaying) {
        if (engine::Slider* bar = Bar(); bar && taskManager)
            bar->SetValue(HorseMotion::Progress(GetTransform(), *taskManager, targetPosCounter, currentTotalDistance,
                                                plusDistance));
        Run();
    } else if (!gm.startPlaying && !gm.finished) {
        Stop();
    } else if (gm.finished) {
        if (rb) rb->SetVelocity(zeroVector);
    }

    // An opponent runs on as soon as its turn is over.
    if (!isKilled && HorseMotion::AdvanceTurn(GetTransform(), rotationVector, rotationAngle, rotateLeft, rotateRight, dt)) {
        isTrigger = isDead = false;
        movePlayer = true;
    }

    if (isPositioning && !isKilled && HorseMotion::AdvanceCentring(GetTransform(), constantPosition, dt))
        isPositioning = false;
}

// Halts the horse and sets up the turn and the centring that Update then carries out frame by
// frame. isTrigger bars another corner until the turn is over.
void AIPlayerManager::Corner(SceneObject& volume, float angle) {
    if (auto* box = volume.GetComponent<engine::BoxCollider>()) box->SetEnabled(false);   // fires once, for anyone
    isJumping = false;
    isTrigger = true;
    if (rb) rb->SetVelocity(zeroVector);
    isDead = true;
    movePlayer = false;
    // A running total: from 0, two right turns and one left leave it at one kCornerAngle.
    rotationAngle += angle;
    constantPosition = HorseMotion::CornerCentre(volume, GetTransform());
    (angle < 0.f ? rotateLeft : rotateRight) = true;
    isPositioning = true;
    // Saved before the counter moves on, so progress on the next leg is worked out from what the
    // bar already shows. The new leg's length is measured after the increment, to the new
    // waypoint.
    if (engine::Slider* bar = Bar()) plusDistance = bar->Value();
    targetPosCounter += 1;
    if (TaskManager* tm = taskManager.Get())
        currentTotalDistance = HorseMotion::DistanceToWaypoint(GetTransform(), *tm, targetPosCounter);
}

void AIPlayerManager::OnTriggerEnter(SceneObject& other) {
    if (!GameManager::Instance().startPlaying) return;
    // Rows are tried in order; a matching tag whose condition fails falls through to the next.
    if (other.CompareTag(Tags::spawnPointTag) && !isKilled) {
        spawnPoint = GetTransform().Position();
    } else if (other.CompareTag(Tags::rotateLeftTag) && !isTrigger && !isKilled) {
        Corner(other, -HorseMotion::kCornerAngle);
    } else if (other.CompareTag(Tags::rotateRightTag) && !isTrigger && !isKilled) {
        Corner(other, HorseMotion::kCornerAngle);
    } else if (other.CompareTag(Tags::jumpPointTag) && !isJumping) {
        isGrounded = movePlayer = false;
        isDead = isJumping = true;
        Jump();
    } else if (other.CompareTag(Tags::stopingPoint) && !isStoping && !isKilled) {
        isGrounded = false;
        isStoping = isDead = true;
        movePlayer = false;
        if (rb) rb->SetVelocity(zeroVector);
        if (AIAnimator) AIAnimator->Play(Animations::idleAnim);
    } else if (other.CompareTag(Tags::deadTriggerTag) && !isKilled) {
        DieDetached();
    } else if (other.CompareTag(Tags::finishPointTag) && !isKilled && !isDead) {
        // Finish sets isDead, which this branch requires to be clear, so touching the line again
        // does not count the horse twice.
        Finish();
    } else if (other.CompareTag(Tags::deadPointTag) && !isKilled) {
        DieDetached();
    }
}

void AIPlayerManager::Finish() {
    GameManager& gm = GameManager::Instance();
    // Counted before the bar is placed: from 0, the first horse home is placed as 1. Clearing
    // firstPosition then keeps later opponents from replacing winnerHorse.
    gm.atPlace += 1;
    if (gm.firstPosition) {
        gm.firstPosition = false;
        if (TaskManager* tm = taskManager.Get()) tm->winnerHorse = GetObject();
    }
    isDead = true;
    movePlayer = false;
    if (rb) rb->SetKinematic(true);
    // It stays where it stopped, but no longer as a wall: a horse still racing that a platform
    // carried off its line would otherwise be pressed against it short of the line for good.
    for (auto* box : GetObject().GetComponents<engine::BoxCollider>()) box->SetEnabled(false);
    if (AIAnimator) AIAnimator->Play(Animations::idleAnim);
    if (engine::Slider* bar = Bar()) HorseMotion::PlaceFinishBar(*bar, gm.atPlace);
}

void AIPlayerManager::DieDetached() {
    if (GetObject().Parent()) GetObject().SetParent(nullptr);
    if (rb) rb->SetVelocity(zeroVector);
    // Set before the hand-over, so another deadly contact does not spawn a second rag doll.
    isKilled = isDead = true;
    HandOver();
}

void AIPlayerManager::OnCollisionEnter(SceneObject& other) {
    if (!GameManager::Instance().startPlaying) return;
    if (other.CompareTag(Tags::movingTrackTag) && !isGrounded && !isKilled) {
        isGrounded = true;
        // As a child of the platform the horse is carried along with it, until a jump, a deadly
        // trigger or a reset detaches it.
        GetObject().SetParent(&other);
    } else if (other.CompareTag(Tags::hurdleTag) && !isKilled) {
        isKilled = true;
        isJumping = movePlayer = false;
        if (rb) rb->SetVelocity(zeroVector);
        isDead = true;
        HandOver();
    }
}

// The rag doll is made first, from the horse's present transform, because ReSpawn takes it along
// with the horse and the spawn point.
void AIPlayerManager::HandOver() {
    SceneObject& doll = HorseMotion::SpawnRagDoll(GetEngine(), ragDoll, GetTransform());
    if (TaskManager* tm = taskManager.Get()) tm->ReSpawn(GetObject(), spawnPoint, doll);
}

} // namespace game
