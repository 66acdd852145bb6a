// PlayerManager: the player's horse — runs while the finger is held, turns at corners, jumps at
// jump pads, dies on hurdles and falls, picks up coins and finishes.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/math/MathUtil.h"
#include "game/foundation/IClientEventListener.h"
#include "game/foundation/ScopedClientEventSubscription.h"
#include "game/race/IRespawnable.h"

namespace engine {
class AudioSource;
class Rigidbody;
class Animator;
} // namespace engine

namespace game {

class TaskManager;
struct Gameplay_Sounds;

class PlayerManager : public engine::Component, public IClientEventListener, public IRespawnable {
public:
    // Scene data
    std::vector<engine::Handle<engine::AudioSource>> footStepSounds;   // one per foot-step event
    engine::Handle<engine::SceneObject> playerCanvas;                  // the name tag
    engine::Handle<engine::SceneObject> cam;
    engine::ObjectTemplate ragDoll;
    engine::Handle<engine::SceneObject> iconTransform;
    engine::Handle<engine::SceneObject> tempTarget;

    // Working state
    engine::Handle<engine::Rigidbody> rb;
    static constexpr float kRunSpeed = 5.f;   // world units per second; what courses are laid out for
    float runSpeed = kRunSpeed;   // world units per second
    engine::Vec3 rotationVector{0.f};
    bool rotateLeft = false;
    bool rotateRight = false;
    bool movePlayer = false;
    bool isTrigger = false;
    bool isDead = false;
    bool isJumping = false;
    bool isStoping = false;
    bool isRunning = false;
    bool isGrounded = false;
    bool isKilled = false;
    float rotationAngle = 0.f;   // target heading, degrees
    engine::Handle<engine::Animator> playerAnimator;
    engine::Handle<TaskManager> taskManager;
    engine::Vec3 zeroVector{0.f};
    engine::Vec3 spawnPoint{0.f};
    engine::Quat currentRotation = engine::math::Identity();
    engine::Vec3 defalutScale{0.f};
    engine::Vec3 constantPosition{0.f};
    bool isPositioning = false;
    int runCount = 0;
    int coinsPicked = 0;
    float currentTotalDistance = 0.f;
    int targetPosCounter = 0;
    float plusDistance = 0.f;

    // Motion
    void Run();
    void Stop();
    void Jump();
    void ResetVariables() override;
    void ShowFreeSkin();

    // Animation events
    void AfterJump();
    void PlayLandSound();
    void FirstFootStep();
    void SecondFootStep();
    void ThirdFootStep();
    void ForthFootStep();
    void FootSteps();

    // Events
    void OnClientEventHandler(ClientEventType type, const EventParams& param) override;

    // Engine hooks
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::SceneObject& other) override;
    void OnCollisionEnter(engine::SceneObject& other) override;

private:
    // Trigger volumes, one handler per tag; each first tests whether the horse's state lets it act
    void OnEnterSpawnPoint(engine::SceneObject& checkpoint);
    void OnEnterCoin(engine::SceneObject& coin);
    void OnEnterCorner(engine::SceneObject& corner);
    void OnEnterJumpPoint(engine::SceneObject& pad);
    void OnEnterStopingPoint(engine::SceneObject& point);
    void OnEnterDeadTrigger(engine::SceneObject& fall);
    void OnEnterFinishPoint(engine::SceneObject& line);
    void OnEnterDeadPoint(engine::SceneObject& fall);

    // Shared moves of the handlers
    void StartJump();
    void Die();
    void StopDead();
    void SoundTheFall();
    using RaceSound = engine::Handle<engine::AudioSource> Gameplay_Sounds::*;
    void PlayRaceSound(RaceSound sound);
    [[nodiscard]] bool CoinShows(const engine::SceneObject& coin) const;
    void Detach();
    void PlayFootStep(size_t index);
    void WearSelectedSkin(engine::SceneObject& root);

    ScopedClientEventSubscription subscription;   // ShowFreeSkin, from waking
};

} // namespace game
