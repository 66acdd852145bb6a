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
//
// A kinematic box that can meet nothing but bodies that forces move, and stands farther from
// all of them than anything reaches in a step, is left where Bullet last saw it: a long course
// then costs little more per step than the stretch around the horses. It catches up as soon as
// a body comes near, and before any ray that could reach it, so rays and contacts see every
// box where the last step put it.
//
// Pieces that move by themselves (the course's movers and animators) sleep the same way, far from
// every body that forces move, and catch up when one comes near (see FarSleep). One switch,
// SetSleepFar, turns both off, for a race that checks sleeping changes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/FarSleep.h"
#include "engine/physics/RaycastHit.h"

class btBroadphaseInterface;
class btTransform;
class btVector3;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace engine {

class BoxCollider;
class SceneHost;
class Rigidbody;
class SceneObject;
struct PhysicsEntry;
struct PoseWatch;
struct ReachBox;
struct Deferring;
struct BoxPlacement;

class PhysicsWorld {
public:
    static constexpr float kFixedStep = 1.f / 60.f;     // seconds of game time per step
    static constexpr int kMaxStepsPerFrame = 8;         // a longer frame loses the rest
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    explicit PhysicsWorld(SceneHost& host);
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
    // Far boxes left where Bullet last saw them and far pieces asleep (on unless told otherwise);
    // off brings every one of them up to date at once.
    [[nodiscard]] bool SleepsFar() const { return sleepers.Enabled(); }
    void SetSleepFar(bool on);
    [[nodiscard]] FarSleep& Sleepers() { return sleepers; }

    // Queries
    // The closest collider along the ray whose object's layer is in layerMask (bit 1 << layer).
    [[nodiscard]] std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                    uint32_t layerMask = kAllLayers, bool hitTriggers = true) const;
    [[nodiscard]] int EntryCount() const { return static_cast<int>(entries.size()); }   // bodies and static boxes
    [[nodiscard]] double BulletSeconds() const { return bulletSeconds; }   // wall time inside Bullet's own step
    // Wall time inside the world altogether: its own set-up, bodies and boxes coming, going and
    // changing, the steps with their contact hooks, and rays.
    [[nodiscard]] double BusySeconds() const { return busySeconds; }
    [[nodiscard]] double StepSeconds() const { return stepSeconds; }   // of which inside Simulate

private:
    friend class BoxCollider;
    friend class Rigidbody;
    class Busy;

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
    void BeginSleepFrame(float gameDeltaSeconds);
    void Step();
    void SyncToPhysics();
    // The watches of boxes and bodies that are not static, in the order of the watches.
    const std::vector<uint32_t>& MovingWatches() const;
    void SyncStaticsUnder(const SceneObject& object);
    void Sync(PoseWatch& watch);
    void FindTriggerLayers();
    void MapReach();
    void PushOrDefer(PhysicsEntry& entry, const BoxPlacement& placed, bool moved);
    [[nodiscard]] bool OutOfReach(const PhysicsEntry& entry, const Vec3& centre) const;
    [[nodiscard]] bool Defers(const PhysicsEntry& entry) const;
    [[nodiscard]] bool MayDefer(const PhysicsEntry& entry) const;
    void CatchUp(PhysicsEntry& entry) const;
    void CatchUpAll() const;
    [[nodiscard]] bool WithinReach(const btVector3& from, const btVector3& to) const;
    void Rest(PhysicsEntry& entry);
    void Wake(PhysicsEntry& entry);
    void WriteBack();
    void FindContactStarts();
    void DeliverContactStarts();
    static void Deliver(const Handle<BoxCollider>& self, const Handle<BoxCollider>& other, bool trigger);

    struct ContactStart {
        uint64_t pair;   // the two entries' ids: the order contacts are delivered in
        Handle<BoxCollider> a;
        Handle<BoxCollider> b;
        bool trigger;
    };

    SceneHost& host;   // the engine that owns this world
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
    // Indices of the watches that are not static: a course is mostly still track, which the
    // step then need not walk. Found again only after an entry came, left or changed kind.
    mutable std::vector<uint32_t> movingWatches;
    mutable std::vector<uint32_t> dynamicWatches;   // of which those of bodies that forces move
    mutable bool movingWatchesStale = true;
    std::vector<uint64_t> touching;        // entry id pairs in contact after the last step, sorted
    std::vector<uint64_t> touchingNext;    // reused between steps
    std::vector<ContactStart> starts;      // reused between steps
    double bulletSeconds = 0.0;
    mutable double busySeconds = 0.0;
    double stepSeconds = 0.0;
    mutable int busyDepth = 0;             // calls into the world under way: only the outermost is timed
    std::vector<Handle<SceneObject>> mirroredMoves;   // taken from the engine at each step, reused
    std::vector<ReachBox> reach;           // round each body that forces move: where boxes keep true poses
    std::vector<Deferring> deferring;      // kinematic entries to push or defer once the bodies are placed
    uint32_t triggerLayers = 0;            // layers that hold a trigger in the world
    bool triggerLayersStale = true;        // an entry entered or left since they were found
    mutable int deferredCount = 0;         // entries whose pose Bullet does not have yet
    mutable FarSleep sleepers;             // pieces asleep far from every body; rays wake them
    std::vector<Vec3> bodyPositions;       // reused each frame
};

} // namespace engine
