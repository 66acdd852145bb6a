// PhysicsWorld: rigid bodies, colliders and contacts, stepped at a fixed rate from game time.
//
// Each frame the engine hands over the game time that passed; the world runs as many fixed
// steps of 1/60 s as fit (none at time scale 0, at most kMaxStepsPerFrame, the rest dropped).
// Every step first moves physics to where scripts and parents put the objects, then simulates,
// writes the dynamic bodies back to their objects and delivers the contacts that began in it:
// OnTriggerEnter when either side is a trigger, otherwise OnCollisionEnter, to the components
// of both objects, once per contact start. A trigger needs a Rigidbody on at least one side, a
// collision a non-kinematic one.
//
// Layers decide which pairs physics even looks at: two boxes meet only when their objects'
// layers are set to meet (all do, until told otherwise) and their kinds can report something
// (never two static boxes, never two solid boxes that no force moves). A box reads its object's
// layer when it enters the world; change the layer before the object wakes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace engine {

class BoxCollider;
class Engine;
class Rigidbody;
class SceneObject;
struct PhysicsEntry;
struct PoseWatch;

class PhysicsWorld {
public:
    static constexpr float kFixedStep = 1.f / 60.f;     // seconds of game time per step
    static constexpr int kMaxStepsPerFrame = 8;         // a longer frame loses the rest
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Stepping: the frame's physics, see above.
    void Simulate(float gameDeltaSeconds);

    // Settings
    [[nodiscard]] Vec3 Gravity() const { return gravity; }
    void SetGravity(const Vec3& value);   // world units per second squared
    // Layers 0 .. 31 whose objects never touch each other: no contacts, no pushing, and no
    // narrow-phase test either. Rays are filtered by their own layer mask, not by this.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    [[nodiscard]] bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    [[nodiscard]] int PairCount() const;   // pairs of boxes whose bounds overlap and that may meet

    // Queries
    // The closest collider along the ray whose object's layer is in layerMask (bit 1 << layer).
    [[nodiscard]] std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                    uint32_t layerMask = kAllLayers, bool hitTriggers = true) const;
    [[nodiscard]] int EntryCount() const { return static_cast<int>(entries.size()); }   // bodies and static boxes
    [[nodiscard]] double BulletSeconds() const { return bulletSeconds; }   // wall time inside Bullet's own step

private:
    friend class BoxCollider;
    friend class Rigidbody;

    // Registration, from the components' hooks
    void Add(BoxCollider& collider);
    void Remove(BoxCollider& collider);
    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);
    void Reconfigure(Rigidbody& rigidbody);   // kinematic, mass, gravity, friction or constraints changed
    void Reshape(BoxCollider& collider);      // size, centre or trigger changed

    // Entries
    PhysicsEntry& CreateEntry(BoxCollider* collider, Rigidbody* rigidbody);
    void DestroyEntry(PhysicsEntry& entry);
    void Insert(PhysicsEntry& entry);
    void Extract(PhysicsEntry& entry);
    void Configure(PhysicsEntry& entry);
    void FitShape(PhysicsEntry& entry);
    void Place(PhysicsEntry& entry);
    void AttachSpareCollider(PhysicsEntry& body);

    // The fixed step
    void Step();
    void SyncToPhysics();
    void Rest(PhysicsEntry& entry);
    void Wake(PhysicsEntry& entry);
    void WriteBack();
    void FindContactStarts();
    void DeliverContactStarts();
    static void Deliver(const Handle<BoxCollider>& self, const Handle<BoxCollider>& other, bool trigger);

    struct ContactStart {
        Handle<BoxCollider> a;
        Handle<BoxCollider> b;
        bool trigger;
    };

    Engine& engine;
    Vec3 gravity{0.f, -9.81f, 0.f};
    std::array<uint32_t, 32> layerMasks;   // bit b of entry a: layers a and b meet
    double pendingSeconds = 0.0;   // game time not yet stepped
    uint32_t nextId = 1;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    std::vector<std::unique_ptr<PhysicsEntry>> entries;
    std::vector<PoseWatch> watches;        // one per entry, at the entry's index
    std::vector<uint64_t> touching;        // entry id pairs in contact after the last step, sorted
    std::vector<uint64_t> touchingNext;    // reused between steps
    std::vector<ContactStart> starts;      // reused between steps
    double bulletSeconds = 0.0;
    uint64_t mirroredMovesSeen = 0;        // the engine's count of mirrored moves at the last step
};

} // namespace engine
