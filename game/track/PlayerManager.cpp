/*
 * Turns pointer input, trigger volumes, collisions and animation messages into the motion, sound
 * and scoring of the player's horse. They meet in a few shared flags: isDead bars running during a
 * jump or a turn as well as after a death, while isKilled marks a real death and holds until
 * ResetVariables. Update renews the run and completes turns that OnEnterCorner began; a jump ends
 * when the AfterJump message arrives. Fatal volumes and hurdles go through Die, which hands the
 * horse and its last checkpoint to TaskManager. Without a TaskManager, progress, race sounds and
 * respawning are skipped.
 */
#include "game/track/PlayerManager.h"

#include <string_view>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/Animations.h"
#include "game/foundation/CoinMath.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/Strings.h"
#include "game/foundation/Tags.h"
#include "game/race/TaskManager.h"
#include "game/track/CoinEnabler.h"
#include "game/track/FaceCamera.h"
#include "game/track/HorseMotion.h"

namespace game {

using engine::SceneObject;

// The messages are matched by name, so these strings, "ForthFootStep" included, must stay the same
// as the ones the animation events send.
void PlayerManager::Awake() {
    subscription.Subscribe(this, {ClientEventType::ShowFreeSkin});
    BindMessage("AfterJump", [this](const std::string&) { AfterJump(); });
    BindMessage("PlayLandSound", [this](const std::string&) { PlayLandSound(); });
    BindMessage("FirstFootStep", [this](const std::string&) { FirstFootStep(); });
    BindMessage("SecondFootStep", [this](const std::string&) { SecondFootStep(); });
    BindMessage("ThirdFootStep", [this](const std::string&) { ThirdFootStep(); });
    BindMessage("ForthFootStep", [this](const std::string&) { ForthFootStep(); });
    BindMessage("FootSteps", [this](const std::string&) { FootSteps(); });
}

void PlayerManager::OnDestroy() {
    subscription.Reset();
}

void PlayerManager::OnClientEventHandler(ClientEventType type, const EventParams&) {
    if (type == ClientEventType::ShowFreeSkin) ShowFreeSkin();
}

void PlayerManager::Start() {
    rb = GetObject().GetComponent<engine::Rigidbody>();
    playerAnimator = GetObject().GetComponent<engine::Animator>();
    if (SceneObject* controller = GetEngine().Find(Strings::taskManager))
        taskManager = controller->GetComponent<TaskManager>();
    // Measures the first leg, the length that Progress is given until a corner replaces it.
    if (taskManager)
        currentTotalDistance = HorseMotion::DistanceToWaypoint(GetTransform(), *taskManager, targetPosCounter);
}

void PlayerManager::Update() {
    GameManager& gm = GameManager::Instance();
    engine::Engine& engine = GetEngine();
    const float dt = engine.Time().DeltaTime();

    if (playerCanvas && cam) FaceCamera(*playerCanvas, *cam);

    const engine::InputState& input = engine.Input();
    // Run is repeated on each held frame, so the velocity follows the current heading and is
    // restored if a contact has slowed the horse. The isDead test keeps a held finger from moving
    // a horse that is still turning.
    if (input.PointerHeld() && !isDead && !isJumping && gm.startPlaying) {
        if (runCount == 0) runCount = 1;
        Run();
        movePlayer = true;
        if (taskManager && !taskManager->sliderBar.empty() && taskManager->sliderBar[0])
            taskManager->sliderBar[0]->SetValue(
                HorseMotion::Progress(GetTransform(), *taskManager, targetPosCounter, currentTotalDistance, plusDistance));
    } else if (input.PointerReleasedThisFrame() && !isDead && gm.startPlaying && !isJumping) {
        // A release in mid-jump never gets here and needs no catching up, because AfterJump stands
        // the horse still anyway.
        runCount = 0;
        Stop();
    }

    // The player's horse stands after a turn, until the finger is held again.
    if (movePlayer && HorseMotion::AdvanceTurn(GetTransform(), rotationVector, rotationAngle, rotateLeft, rotateRight, dt)) {
        // OnEnterCorner set both flags. Clearing isDead gives control back to the finger, and
        // clearing isTrigger lets the next corner count.
        isTrigger = isDead = false;
        Stop();
    }

    // Centring does not depend on movePlayer, so it goes on through a jump, when the turn itself
    // waits.
    if (isPositioning && !isKilled && HorseMotion::AdvanceCentring(GetTransform(), constantPosition, dt))
        isPositioning = false;
}

void PlayerManager::Run() {
    if (rb) rb->SetVelocity(GetTransform().Forward() * runSpeed);
    if (playerAnimator) playerAnimator->Play(Animations::runAnim);
}

// Leaves a jumping horse its speed and its jump animation. StopDead has no such test and halts the
// horse in any state.
void PlayerManager::Stop() {
    if (isJumping) return;
    if (rb) rb->SetVelocity(zeroVector);
    if (playerAnimator) playerAnimator->Play(Animations::idleAnim);
}

// Takes the horse off the moving track it was riding as a child, so the track no longer carries it
// along.
void PlayerManager::Detach() {
    if (GetObject().Parent()) GetObject().SetParent(nullptr);
}

void PlayerManager::StopDead() {
    if (rb) rb->SetVelocity(zeroVector);
}

void PlayerManager::Jump() {
    isGrounded = false;
    Detach();
    if (rb) {
        // A horse standing on the ground keeps a trace of speed from the contact: compare as the
        // game compares vectors, not bit for bit.
        if (engine::math::Approximately(rb->Velocity(), zeroVector)) rb->SetVelocity(GetTransform().Forward() * runSpeed);
        // VelocityChange adds to the speed directly, whatever the mass, so the height of a jump
        // does not depend on the body's weight. The forward speed set or kept above carries the
        // horse across.
        rb->AddForce(GetTransform().Up() * HorseMotion::kJumpImpulse, engine::ForceMode::VelocityChange);
    }
    if (playerAnimator) playerAnimator->Play(Animations::jumpAnim);
}

// isDead and isJumping together shut out the finger, and movePlayer = false suspends a turn in
// progress. They stay so until AfterJump, so a jump animation that never sends that message would
// leave the horse without control.
void PlayerManager::StartJump() {
    Detach();
    movePlayer = false;
    isDead = true;
    isJumping = true;
    Jump();
}

// isJumping has to be cleared before Stop, which would otherwise return early and leave the jump
// animation playing.
void PlayerManager::AfterJump() {
    isDead = false;
    isJumping = false;
    movePlayer = true;
    StopDead();
    Stop();
}

// A coin that is hidden keeps its volume: a horse back from a respawn near it is paid nothing.
bool PlayerManager::CoinShows(const SceneObject& coin) const {
    // A coin without a CoinEnabler cannot be hidden by one, so it pays whenever it is touched.
    const auto* enabler = coin.GetComponent<CoinEnabler>();
    return !enabler || enabler->Pays(GetObject());
}

void PlayerManager::OnTriggerEnter(SceneObject& other) {
    // The rows keep the order in which the tags are tested. A volume carries one tag, so the first
    // row that names it is the only one that can apply, whether or not its handler acts.
    using Enter = void (PlayerManager::*)(SceneObject&);
    static constexpr std::pair<std::string_view, Enter> kHandlers[] = {
        {Tags::spawnPointTag, &PlayerManager::OnEnterSpawnPoint},
        {Tags::coinTag, &PlayerManager::OnEnterCoin},
        {Tags::rotateLeftTag, &PlayerManager::OnEnterCorner},
        {Tags::rotateRightTag, &PlayerManager::OnEnterCorner},
        {Tags::jumpPointTag, &PlayerManager::OnEnterJumpPoint},
        {Tags::stopingPoint, &PlayerManager::OnEnterStopingPoint},
        {Tags::deadTriggerTag, &PlayerManager::OnEnterDeadTrigger},
        {Tags::finishPointTag, &PlayerManager::OnEnterFinishPoint},
        {Tags::deadPointTag, &PlayerManager::OnEnterDeadPoint},
    };
    // Returning the handler's call ends the loop at the first match. An object with none of these
    // tags is ignored.
    for (const auto& [tag, enter] : kHandlers)
        if (other.CompareTag(tag)) return (this->*enter)(other);
}

void PlayerManager::OnEnterSpawnPoint(SceneObject&) {
    if (isKilled) return;   // the checkpoint is where the horse stood alive
    currentRotation = GetTransform().LocalRotation();
    spawnPoint = GetTransform().Position();
}

// coinsPicked counts this horse's coins for the label, while totalCoins is the lasting balance.
// The balance is stored and saved at every coin, so quitting in mid-race loses none, and the
// saturating add keeps it from overflowing.
void PlayerManager::OnEnterCoin(SceneObject& coin) {
    if (!CoinShows(coin)) return;
    coinsPicked += 1;
    TaskManager* tm = taskManager.Get();
    if (tm && tm->uI_Elements.coinsPicked) tm->uI_Elements.coinsPicked->SetText(std::to_string(coinsPicked));
    if (tm && tm->plusOneAnimator) tm->plusOneAnimator->Play(Animations::plusOneAnim, 0.f);
    GameManager& gm = GameManager::Instance();
    gm.totalCoins = AddCoinsSaturating(gm.totalCoins, 1);
    GetEngine().Store().SetInt(Strings::totalCoins, gm.totalCoins);
    GetEngine().Store().Save();
}

// Serves both corner tags and only sets the turn up; Update carries it out over the following
// frames and then frees the horse.
void PlayerManager::OnEnterCorner(SceneObject& corner) {
    if (isTrigger || isKilled) return;   // one turn at a time, and none for a dead horse
    const bool left = corner.CompareTag(Tags::rotateLeftTag);
    GameManager::Instance().camLookTargetIndex += 1;
    isTrigger = true;
    StopDead();
    isDead = true;
    // The heading is a running sum, not a step from the present rotation: two left corners make it
    // minus twice kCornerAngle, and a left followed by a right brings it back to where it was.
    rotationAngle += left ? -HorseMotion::kCornerAngle : HorseMotion::kCornerAngle;
    constantPosition = HorseMotion::CornerCentre(corner, GetTransform());
    (left ? rotateLeft : rotateRight) = true;
    isPositioning = true;
    TaskManager* tm = taskManager.Get();
    // The bar's present value becomes the base for the next leg, so progress carries on from there
    // instead of starting again at the corner.
    if (tm && !tm->sliderBar.empty() && tm->sliderBar[0]) plusDistance = tm->sliderBar[0]->Value();
    // The counter has to move on before the distance is taken, or the new leg would be measured to
    // the waypoint just reached.
    targetPosCounter += 1;
    if (tm) currentTotalDistance = HorseMotion::DistanceToWaypoint(GetTransform(), *tm, targetPosCounter);
}

void PlayerManager::OnEnterJumpPoint(SceneObject&) {
    if (isJumping) return;
    PlayRaceSound(&Gameplay_Sounds::jump_SFX);
    StartJump();
}

void PlayerManager::OnEnterStopingPoint(SceneObject&) {
    if (isJumping) return;
    PlayRaceSound(&Gameplay_Sounds::jump_SFX);
    defalutScale = GetTransform().LocalScale();
    StartJump();
}

void PlayerManager::OnEnterDeadTrigger(SceneObject&) {
    if (isStoping || isKilled) return;
    PlayRaceSound(&Gameplay_Sounds::death_SFX);
    // The complement frees just vertical movement and rotation about x, so the horse can drop and
    // pitch over but not drift sideways. ResetVariables puts the usual constraints back.
    if (rb) rb->SetConstraints(~(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotationX));
    StopDead();
    Detach();
    movePlayer = false;
    // Until ResetVariables clears it, isStoping also keeps OnCollisionEnter from attaching the
    // falling horse to a moving track.
    isStoping = true;
    Die();
}

void PlayerManager::OnEnterFinishPoint(SceneObject&) {
    if (isKilled || isDead) return;   // a horse in a jump or a turn has not crossed the line yet
    GameManager& gm = GameManager::Instance();
    // The place is raised before PlaceFinishBar reads it: if atPlace was 1, this horse takes 2 and
    // the bar is set for 2.
    gm.atPlace += 1;
    gm.finished = true;
    // Clearing startPlaying makes Update ignore the pointer from the next frame on.
    gm.startPlaying = false;
    TaskManager* tm = taskManager.Get();
    if (tm && tm->uI_Elements.pauseBtn) tm->uI_Elements.pauseBtn->GetObject().SetActive(false);
    if (tm) tm->ShowStatus();
    if (rb) rb->SetKinematic(true);
    isDead = true;
    movePlayer = false;
    if (tm && !tm->sliderBar.empty() && tm->sliderBar[0]) HorseMotion::PlaceFinishBar(*tm->sliderBar[0], gm.atPlace);
}

void PlayerManager::OnEnterDeadPoint(SceneObject&) {
    if (isKilled) return;
    SoundTheFall();
    Detach();
    StopDead();
    Die();
}

void PlayerManager::OnCollisionEnter(SceneObject& other) {
    if (other.CompareTag(Tags::movingTrackTag) && !isGrounded && !isStoping) {
        // Riding as a child makes the horse move with the track. isGrounded stops repeated
        // contacts from attaching it again; Jump clears it, so the next landing can.
        GetObject().SetParent(&other);
        isGrounded = true;
    } else if (other.CompareTag(Tags::hurdleTag) && !isKilled) {
        SoundTheFall();
        currentRotation = GetTransform().Rotation();
        StopDead();
        movePlayer = false;
        Die();
    }
}

// isKilled is set before the respawn is asked for, so further fatal contacts are turned away and
// one death leaves one rag doll. The doll is dressed first, to match the horse it replaces.
void PlayerManager::Die() {
    isDead = true;
    isKilled = true;
    SceneObject& doll = HorseMotion::SpawnRagDoll(GetEngine(), ragDoll, GetTransform());
    WearSelectedSkin(doll);
    if (TaskManager* tm = taskManager.Get()) tm->ReSpawn(GetObject(), spawnPoint, doll);
}

void PlayerManager::WearSelectedSkin(SceneObject& root) {
    const int skin = GetEngine().Store().GetInt(Strings::selectedIndex);
    TaskManager* tm = taskManager.Get();
    // With three materials, indices 0 to 2 are worn; -1 or 3 leaves the present look alone.
    if (skin < 0 || !tm || skin >= static_cast<int>(tm->playerMaterials.size())) return;
    if (auto* renderer = root.GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) {
        auto material = tm->playerMaterials[static_cast<size_t>(skin)];
        renderer->SetMaterials({material, material});
    }
}

// Makes the horse playable again after a death: it detaches, frees its position while keeping
// rotation locked, and faces the way last recorded. The flags are cleared together, since one left
// set would still block input, corners or a later death. Coins and route progress are kept.
void PlayerManager::ResetVariables() {
    Detach();
    if (rb) rb->SetConstraints(~engine::RigidbodyConstraints::FreezePosition);
    GetTransform().SetRotation(currentRotation);
    movePlayer = true;
    isTrigger = isDead = isJumping = isStoping = isGrounded = isKilled = false;
    if (playerAnimator) {
        playerAnimator->SetEnabled(true);
        playerAnimator->Play(Animations::idleAnim);
    }
}

void PlayerManager::ShowFreeSkin() {
    engine::Log::Info("ShowFreeSkin");
    WearSelectedSkin(GetObject());
}

void PlayerManager::PlayLandSound() { PlayRaceSound(&Gameplay_Sounds::land_SFX); }

// Takes a pointer to a member of Gameplay_Sounds, so one place checks for a missing TaskManager or
// an unassigned source; in either case it stays silent.
void PlayerManager::PlayRaceSound(RaceSound sound) {
    if (TaskManager* tm = taskManager.Get())
        if (const auto& source = tm->gameplay_Sounds.*sound) source->Play();
}

void PlayerManager::SoundTheFall() {
    if (TaskManager* tm = taskManager.Get()) {
        // The running sound is stopped first, so that it does not play on over the death sound.
        if (tm->gameplay_Sounds.running_SFX) tm->gameplay_Sounds.running_SFX->Stop();
        PlayRaceSound(&Gameplay_Sounds::death_SFX);
    }
}

void PlayerManager::PlayFootStep(size_t index) {
    // A list with fewer than four sounds is allowed; the steps beyond its end are silent.
    if (index < footStepSounds.size() && footStepSounds[index]) footStepSounds[index]->Play();
}

void PlayerManager::FirstFootStep() { PlayFootStep(0); }
void PlayerManager::SecondFootStep() { PlayFootStep(1); }
void PlayerManager::ThirdFootStep() { PlayFootStep(2); }
void PlayerManager::ForthFootStep() { PlayFootStep(3); }

void PlayerManager::FootSteps() {
    if (GetObject().CompareTag(Tags::playerTag)) PlayRaceSound(&Gameplay_Sounds::running_SFX);
}

} // namespace game
