// AIPlayerManager: a computer-driven horse — runs by itself, turns at its corners, looks ahead
// for hurdles with three rays, waits at stopping points for a passable piece, and finishes.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/math/MathUtil.h"
#include "engine/routine/Routine.h"
#include "game/race/IRespawnable.h"

namespace engine {
class Rigidbody;
class Animator;
class Slider;
struct Material;
} // namespace engine

namespace game {

class TaskManager;

class AIPlayerManager : public engine::Component, public IRespawnable {
public:
    // Scene data
    engine::Handle<engine::SceneObject> originPoint1;   // ray origins, tried in order
    engine::Handle<engine::SceneObject> originPoint2;
    engine::Handle<engine::SceneObject> originPoint3;
    engine::Handle<engine::SceneObject> agentCanvas;
    engine::Handle<engine::SceneObject> cam;
    uint32_t detectMask = 0xFFFFFFFFu;   // layers the rays can hit
    std::shared_ptr<engine::Material> horseMat;
    engine::ObjectTemplate ragDoll;
    int sliderIndex = 1;   // 1 or 2: this horse's progress bar

    // Working state
    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<engine::Animator> AIAnimator;
    engine::Handle<TaskManager> taskManager;
    float runSpeed = 5.f;        // units per second, set from the level at start
    float rayCastRange = 1.6f;   // length of each forward ray
    float minRayCastDelay = 0.f;
    float maxRayCastDelay = 0.f;
    bool movePlayer = false;
    bool isDead = false;
    bool isJumping = false;
    bool isStoping = false;
    bool isKilled = false;
    bool isGrounded = false;
    bool isTrigger = false;
    bool rotateLeft = false;
    bool rotateRight = false;
    float rotationAngle = 0.f;
    engine::Vec3 rotationVector{0.f};
    engine::Vec3 constantPosition{0.f};
    bool isPositioning = false;
    engine::Vec3 spawnPoint{0.f};
    engine::Vec3 zeroVector{0.f};
    int targetPosCounter = 0;
    float currentTotalDistance = 0.f;
    float plusDistance = 0.f;

    // Motion
    void Run();
    void Stop();
    void Jump();
    void ResetVariables() override;
    engine::Routine RayCasting();
    engine::Routine ReadyForJump();

    // Animation events (an opponent makes no sound)
    void AfterJump();
    void PlayLandSound() {}
    void FirstFootStep() {}
    void SecondFootStep() {}
    void ThirdFootStep() {}
    void ForthFootStep() {}

    // Engine hooks
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::SceneObject& other) override;
    void OnCollisionEnter(engine::SceneObject& other) override;

private:
    void Corner(engine::SceneObject& volume, float angle);
    void Finish();
    void DieDetached();
    void HandOver();
    [[nodiscard]] engine::SceneObject* LookAhead() const;
    [[nodiscard]] engine::Slider* Bar() const;
};

} // namespace game
