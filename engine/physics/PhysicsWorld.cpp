#include "engine/physics/PhysicsWorld.h"

#include <chrono>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsEntry.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// A contact begins only once the boxes really meet; Bullet keeps a point alive a little
// beyond that, which spares a resting body from flickering in and out of contact.
constexpr btScalar kTouchDistance = 0.005f;
constexpr int kPooledPairs = 64;           // contact records Bullet keeps ready, and pair handlers
constexpr float kLongestRay = 100000.f;   // world units; "infinite" rays stop here
constexpr float kThinnestHalfExtent = 1e-4f;   // world units; flatter boxes are thickened to this
// A parent that moves a body further than this in one step has teleported it, not carried it.
constexpr btScalar kLongestCarry = 1.f;   // world units per step
// How far round a body that forces move every box keeps its true pose in Bullet: the farthest
// the game's rays reach from beside a horse (a shadow falls up to 6 below it, opponents look
// 1.6 ahead), with room to spare. Each body adds its own turn and travel within the step; a ray
// that leaves this room first brings every box up to date.
constexpr btScalar kQueryReach = 8.f;   // world units

btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 ToVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

uint64_t PairKey(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
}

// What a box's pose in Bullet was worked out from: comparing it with the last one kept tells
// whether the object moved itself, was only carried by a parent (the body then rides along
// instead of teleporting), or neither, without reading a single position.
struct PoseFingerprint {
    uint64_t own = 0;       // the object's own transform revision
    uint64_t parents = 0;   // the sum of its ancestors' revisions: any of them moving changes it
    uint64_t chain = 0;     // a hash of which ancestors those are, so a new parent counts as a move
};

// The fingerprint of where the object stands now, taken up its parent chain.
PoseFingerprint FingerprintOf(const SceneObject& object) {
    PoseFingerprint m;
    m.own = object.GetTransform().Revision();
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) {
        m.parents += o->GetTransform().Revision();
        m.chain = (m.chain * 0x100000001B3ull) ^ reinterpret_cast<uintptr_t>(o);
    }
    return m;
}

// Keeps the fingerprint of the pose just handed to Bullet (or read back from it), so that the
// next step leaves the box alone until the object or a parent moves again.
void KeepFingerprint(PoseWatch& w, const PoseFingerprint& m) {
    w.ownRevision = m.own;
    w.parentRevisions = m.parents;
    w.chainKey = m.chain;
}

// Whether two boxes of these kinds can ever report or respond: a static box meets only what
// moves, and two solid boxes only when forces move one of them.
bool KindsMeet(const PhysicsEntry& a, const PhysicsEntry& b) {
    if (!a.collider || !b.collider) return false;   // a body without a box touches nothing
    if (a.kind == EntryKind::Dynamic || b.kind == EntryKind::Dynamic) return true;
    if (a.kind == EntryKind::Static && b.kind == EntryKind::Static) return false;
    return a.trigger || b.trigger;
}

btVector3 Factors(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {HasAny(c, x) ? 0.f : 1.f, HasAny(c, y) ? 0.f : 1.f, HasAny(c, z) ? 0.f : 1.f};
}

// Where the object says its box is: the object's world pose with the box centre scaled in.
BoxPlacement PlacementOf(const SceneObject& object, const PhysicsEntry& e) {
    const Transform& t = object.GetTransform();
    const Quat q = t.Rotation();
    // Most boxes sit at their object's centre; the rest are shifted along its own axes.
    return {e.offset == Vec3{0.f} ? t.Position() : t.Position() + q * (e.offset * e.scale), q};
}

btTransform ToPose(const BoxPlacement& p) {
    return btTransform(btQuaternion(p.turn.x, p.turn.y, p.turn.z, p.turn.w), ToBt(p.centre));
}

btTransform PoseOf(const SceneObject& object, const PhysicsEntry& e) { return ToPose(PlacementOf(object, e)); }

// Whether a box may still be told of a contact: it is alive, active and enabled, and neither it
// nor its object is on the way out — a handler earlier in the same delivery may have changed that.
bool TakesContacts(const Handle<BoxCollider>& handle) {
    const BoxCollider* c = handle.Get();
    return c && c->IsActiveAndEnabled() && !c->IsDestroyed() && !c->GetObject().IsDestroyed();
}

// Which pairs the broadphase keeps: layers that meet (the proxies' group and mask are the
// layer's bit and the layers it meets), kinds that can report, and never a box with its own
// body — a box on a body's object, or below it, that the body could not take as its own shape
// rides along with the object and must never shove it.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0 ||
            (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0)
            return false;
        const auto* a = static_cast<const PhysicsEntry*>(static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
        const auto* b = static_cast<const PhysicsEntry*>(static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
        if (!KindsMeet(*a, *b)) return false;
        if (a->kind == EntryKind::Static && b->kind != EntryKind::Static) return !RidesOn(*a, *b);
        if (b->kind == EntryKind::Static && a->kind != EntryKind::Static) return !RidesOn(*b, *a);
        return true;
    }

    static bool RidesOn(const PhysicsEntry& box, const PhysicsEntry& body) {
        const SceneObject* bodyObject = body.object.Get();
        for (const SceneObject* o = box.object.Get(); o; o = o->Parent())
            if (o == bodyObject) return true;
        return false;
    }
};

PairFilter pairFilter;

} // namespace

// Times a call into the world; one made from inside another (a contact hook that adds a box
// during a step) is already counted by the outer one. A call may add its time to a count of its
// own kind as well.
class PhysicsWorld::Busy {
public:
    explicit Busy(const PhysicsWorld& world, double* alsoInto = nullptr)
        : world(world), alsoInto(alsoInto), outermost(world.busyDepth++ == 0) {
        if (outermost) start = std::chrono::steady_clock::now();
    }
    ~Busy() {
        --world.busyDepth;
        if (!outermost) return;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        world.busySeconds += seconds;
        if (alsoInto) *alsoInto += seconds;
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    const PhysicsWorld& world;
    double* const alsoInto;
    const bool outermost;
    std::chrono::steady_clock::time_point start;
};

PhysicsWorld::PhysicsWorld(SceneHost& host) : host(host) {
    const Busy busy(*this);
    layerMasks.fill(0xFFFFFFFFu);
    // A course holds a few hundred boxes but rarely more than a dozen pairs in touch at once;
    // Bullet's default pools (4096 of each) cost more to clear at every scene start than a whole
    // race spends in them. Past its pool Bullet allocates each one on its own.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    configuration = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get());
    world->setGravity(ToBt(gravity));
    world->getPairCache()->setOverlapFilterCallback(&pairFilter);
    // Static boxes sleep; their bounds are refreshed only when their objects move.
    world->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally leave before the engine drops us; any left behind forget us here.
    for (auto& e : entries) {
        if (e->inWorld) Extract(*e);
        if (BoxCollider* c = e->collider.Get()) c->entry = nullptr;
        if (Rigidbody* r = e->rigidbody.Get()) r->entry = nullptr;
    }
    entries.clear();
    watches.clear();
    movingWatchesStale = true;
    world.reset();
    solver.reset();
    broadphase.reset();
    dispatcher.reset();
    configuration.reset();
}

// Settings ------------------------------------------------------------------

void PhysicsWorld::SetGravity(const Vec3& value) {
    gravity = value;
    world->setGravity(ToBt(value));
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    const Busy busy(*this);
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return;
    const uint32_t a = 1u << layerA, b = 1u << layerB;
    const uint32_t beforeA = layerMasks[static_cast<size_t>(layerA)], beforeB = layerMasks[static_cast<size_t>(layerB)];
    layerMasks[static_cast<size_t>(layerA)] = ignore ? beforeA & ~b : beforeA | b;
    layerMasks[static_cast<size_t>(layerB)] = ignore ? layerMasks[static_cast<size_t>(layerB)] & ~a
                                                     : layerMasks[static_cast<size_t>(layerB)] | a;
    if (layerMasks[static_cast<size_t>(layerA)] == beforeA && layerMasks[static_cast<size_t>(layerB)] == beforeB) return;
    // Boxes already in the world take the new masks; leaving and entering drops their old pairs.
    for (auto& e : entries) {
        if (!e->inWorld) continue;
        Extract(*e);
        Insert(*e);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return false;
    return (layerMasks[static_cast<size_t>(layerA)] & (1u << layerB)) == 0;
}

int PhysicsWorld::PairCount() const { return world->getPairCache()->getNumOverlappingPairs(); }

void PhysicsWorld::SetSleepFar(bool on) {
    const Busy busy(*this);
    sleepers.SetEnabled(on);
    if (!on) CatchUpAll();
}

// Stepping ------------------------------------------------------------------

void PhysicsWorld::Simulate(float gameDeltaSeconds) {
    const Busy busy(*this, &stepSeconds);
    BeginSleepFrame(gameDeltaSeconds);
    if (!(gameDeltaSeconds > 0.f)) return;
    pendingSeconds += gameDeltaSeconds;
    // Frame times come from integer ticks, so a 60 Hz frame may fall a hair short of a step.
    int steps = static_cast<int>(std::floor(pendingSeconds / kFixedStep + 1e-4));
    if (steps <= 0) return;
    steps = std::min(steps, kMaxStepsPerFrame);
    pendingSeconds -= steps * static_cast<double>(kFixedStep);
    if (pendingSeconds >= kFixedStep) pendingSeconds = std::fmod(pendingSeconds, static_cast<double>(kFixedStep));
    for (int i = 0; i < steps; ++i) Step();
}

// Every frame, paused or not, so that a sleeping piece replays each frame it missed as it came.
void PhysicsWorld::BeginSleepFrame(float gameDeltaSeconds) {
    bodyPositions.clear();
    MovingWatches();
    for (const uint32_t i : dynamicWatches)
        if (watches[i].entry->collider) bodyPositions.push_back(watches[i].object->GetTransform().Position());
    sleepers.BeginFrame(gameDeltaSeconds, bodyPositions);
}

void PhysicsWorld::Step() {
    SyncToPhysics();
    const auto bulletStart = std::chrono::steady_clock::now();
    world->stepSimulation(kFixedStep, 0, kFixedStep);
    bulletSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - bulletStart).count();
    WriteBack();
    FindContactStarts();
    DeliverContactStarts();
}

void PhysicsWorld::SyncToPhysics() {
    // Static boxes are marked mirrored: only those below a transform that changed can have moved.
    host.TakeMirroredMoves(mirroredMoves);
    for (const Handle<SceneObject>& moved : mirroredMoves)
        if (const SceneObject* o = moved.Get()) SyncStaticsUnder(*o);
    mirroredMoves.clear();
    for (const uint32_t i : MovingWatches()) Sync(watches[i]);
    if (deferring.empty()) return;
    if (triggerLayersStale) FindTriggerLayers();
    MapReach();
    for (const Deferring& d : deferring) PushOrDefer(*d.entry, d.placed, d.moved);
    deferring.clear();
}

const std::vector<uint32_t>& PhysicsWorld::MovingWatches() const {
    if (!movingWatchesStale) return movingWatches;
    movingWatches.clear();
    dynamicWatches.clear();
    for (size_t i = 0; i < watches.size(); ++i) {
        if (watches[i].kind != EntryKind::Static) movingWatches.push_back(static_cast<uint32_t>(i));
        if (watches[i].kind == EntryKind::Dynamic) dynamicWatches.push_back(static_cast<uint32_t>(i));
    }
    movingWatchesStale = false;
    return movingWatches;
}

void PhysicsWorld::SyncStaticsUnder(const SceneObject& object) {
    for (const BoxCollider* box : object.GetComponents<BoxCollider>())
        if (box->entry && box->entry->kind == EntryKind::Static) Sync(watches[box->entry->index]);
    for (const auto& child : object.Children()) SyncStaticsUnder(*child);
}

void PhysicsWorld::Sync(PoseWatch& w) {
    const PoseFingerprint m = FingerprintOf(*w.object);
    const bool movedItself = m.own != w.ownRevision || m.chain != w.chainKey;
    const bool carried = !movedItself && m.parents != w.parentRevisions;
    if (!movedItself && !carried && w.kind != EntryKind::Dynamic) {
        if (w.kind != EntryKind::Kinematic) return;
        if (w.entry->deferred) deferring.push_back({w.entry, w.entry->pending, false});
        else Rest(*w.entry);
        return;
    }
    PhysicsEntry& e = *w.entry;
    btRigidBody* body = w.kind == EntryKind::Dynamic ? e.body : nullptr;
    if (body) e.carry.setZero();
    if (movedItself || carried) {
        if (e.collider && w.object->GetTransform().LossyScale() != e.scale) {
            Extract(e);
            FitShape(e);
            Configure(e);
            Place(e);
            Insert(e);
        } else {
            KeepFingerprint(w, m);
            if (w.kind == EntryKind::Kinematic) {
                deferring.push_back({&e, PlacementOf(*w.object, e), true});   // once every body stands where it will
                return;
            }
            const btTransform pose = PoseOf(*w.object, e);
            if (!body) {
                e.collisionObject->setWorldTransform(pose);
                world->updateSingleAabb(e.collisionObject.get());
            } else if (const btVector3 step = pose.getOrigin() - body->getWorldTransform().getOrigin();
                       carried && step.length2() <= kLongestCarry * kLongestCarry) {
                // Riding a moving parent: lend the body the parent's motion for this step
                // instead of teleporting it, so that what it stands on meets it at rest.
                e.carry = step / kFixedStep;
                body->getWorldTransform().setBasis(pose.getBasis());
            } else {
                // A teleport keeps the velocity, with no sweep from the old place.
                body->setWorldTransform(pose);
                body->setInterpolationWorldTransform(pose);
            }
        }
    }
    if (!body) return;
    e.pinned = body->getWorldTransform().getOrigin() + e.carry * kFixedStep;
    body->setLinearVelocity(body->getLinearVelocity() * body->getLinearFactor() + e.carry);
    if (e.rotationFrozen) body->setAngularVelocity(btVector3(0, 0, 0));
}

// Which layers hold a trigger decides which kinematic boxes may wait, so both are found together,
// and only after an entry came, left or changed.
void PhysicsWorld::FindTriggerLayers() {
    triggerLayers = 0;
    for (const auto& e : entries)
        if (e->inWorld && e->trigger)
            triggerLayers |= static_cast<uint32_t>(e->collisionObject->getBroadphaseHandle()->m_collisionFilterGroup);
    for (const auto& e : entries) e->mayDefer = MayDefer(*e);
    triggerLayersStale = false;
}

void PhysicsWorld::MapReach() {
    reach.clear();
    const btScalar fall = gravity.length() * kFixedStep;
    for (const uint32_t i : MovingWatches()) {
        const PoseWatch& w = watches[i];
        if (w.kind != EntryKind::Dynamic || !w.entry->collider) continue;   // a body without a box meets nothing
        const btRigidBody& body = *w.entry->body;
        btVector3 min, max, centre;
        btScalar radius = 0;
        body.getCollisionShape()->getAabb(body.getWorldTransform(), min, max);
        body.getCollisionShape()->getBoundingSphere(centre, radius);
        const btScalar travel = 2 * (body.getLinearVelocity().length() + fall) * kFixedStep;
        const btScalar room = kQueryReach + radius + travel;
        reach.push_back({min - btVector3(room, room, room), max + btVector3(room, room, room)});
    }
}

// A kinematic body that can only meet bodies forces move, and stands out of their reach both
// where Bullet has it and where it goes, waits; otherwise it moves as it always did.
void PhysicsWorld::PushOrDefer(PhysicsEntry& e, const BoxPlacement& placed, bool moved) {
    if (Defers(e) && OutOfReach(e, placed.centre)) {
        if (!e.deferred) {
            Rest(e);
            e.deferred = true;
            ++deferredCount;
            const btBroadphaseProxy* proxy = e.collisionObject->getBroadphaseHandle();
            e.restMin = proxy->m_aabbMin;
            e.restMax = proxy->m_aabbMax;
        }
        e.pending = placed;
        return;
    }
    // From where the last step left it, so that Bullet derives the velocity it moves with now.
    CatchUp(e);
    if (!moved) return;
    // A kinematic body keeps its last interpolation pose, so Bullet derives the velocity it
    // moved with and pushes what stands in its way.
    e.collisionObject->setWorldTransform(ToPose(placed));
    Wake(e);
}

bool PhysicsWorld::Defers(const PhysicsEntry& e) const { return e.mayDefer && e.inWorld && sleepers.Enabled(); }

bool PhysicsWorld::MayDefer(const PhysicsEntry& e) const {
    if (e.kind != EntryKind::Kinematic || !e.body || !e.collider || e.trigger || !e.inWorld) return false;
    // Two solid boxes that no force moves never meet; only a trigger could report this one.
    const btBroadphaseProxy* proxy = e.collisionObject->getBroadphaseHandle();
    return proxy && (static_cast<uint32_t>(proxy->m_collisionFilterMask) & triggerLayers) == 0;
}

bool PhysicsWorld::OutOfReach(const PhysicsEntry& e, const Vec3& centre) const {
    // Bullet's bounds of a waiting box stand still until it is pushed again.
    const btBroadphaseProxy* proxy = e.deferred ? nullptr : e.collisionObject->getBroadphaseHandle();
    const btVector3& restMin = proxy ? proxy->m_aabbMin : e.restMin;
    const btVector3& restMax = proxy ? proxy->m_aabbMax : e.restMax;
    // However the box is turned, its bounds lie within its half diagonal of its centre.
    const btVector3 corner(e.halfDiagonal, e.halfDiagonal, e.halfDiagonal);
    const btVector3 min = ToBt(centre) - corner, max = ToBt(centre) + corner;
    const auto meets = [](const ReachBox& box, const btVector3& lo, const btVector3& hi) {
        return lo.x() <= box.max.x() && hi.x() >= box.min.x() && lo.y() <= box.max.y() && hi.y() >= box.min.y() &&
               lo.z() <= box.max.z() && hi.z() >= box.min.z();
    };
    for (const ReachBox& box : reach)
        if (meets(box, min, max) || meets(box, restMin, restMax)) return false;
    return true;
}

// Queries read Bullet directly, so a waiting box is brought to where the last step put it.
void PhysicsWorld::CatchUp(PhysicsEntry& e) const {
    if (!e.deferred) return;
    e.deferred = false;
    --deferredCount;
    btRigidBody& body = *e.body;
    const btTransform pose = ToPose(e.pending);
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    if (e.inWorld) world->updateSingleAabb(&body);
}

void PhysicsWorld::CatchUpAll() const {
    for (const uint32_t i : MovingWatches())
        if (watches[i].entry->deferred) CatchUp(*watches[i].entry);
}

bool PhysicsWorld::WithinReach(const btVector3& from, const btVector3& to) const {
    btVector3 lo = from, hi = from;
    lo.setMin(to);
    hi.setMax(to);
    for (const ReachBox& box : reach)
        if (lo.x() >= box.min.x() && lo.y() >= box.min.y() && lo.z() >= box.min.z() && hi.x() <= box.max.x() &&
            hi.y() <= box.max.y() && hi.z() <= box.max.z())
            return true;
    return false;
}

// A kinematic body that was not moved this step stands still: it sleeps, so Bullet neither
// refreshes its bounds nor derives a velocity for it, and pushes nothing.
void PhysicsWorld::Rest(PhysicsEntry& e) {
    btRigidBody* body = e.body;
    if (!body || body->getActivationState() == ISLAND_SLEEPING) return;
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setInterpolationWorldTransform(body->getWorldTransform());
    body->forceActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::Wake(PhysicsEntry& e) {
    if (e.body && e.body->getActivationState() == ISLAND_SLEEPING) e.body->forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::WriteBack() {
    for (const uint32_t i : MovingWatches()) {
        PoseWatch& w = watches[i];
        if (w.kind != EntryKind::Dynamic) continue;
        PhysicsEntry& e = *w.entry;
        btRigidBody& body = *e.body;
        btTransform& pose = body.getWorldTransform();
        const btVector3 factor = body.getLinearFactor();
        if (factor.x() == 0.f || factor.y() == 0.f || factor.z() == 0.f) {
            // Frozen axes stay exactly where they were, whatever the solver's rounding did.
            btVector3 origin = pose.getOrigin();
            for (int axis = 0; axis < 3; ++axis)
                if (factor[axis] == 0.f) origin[axis] = e.pinned[axis];
            pose.setOrigin(origin);
        }
        body.setLinearVelocity((body.getLinearVelocity() - e.carry) * factor);
        e.carry.setZero();
        if (e.rotationFrozen) body.setAngularVelocity(btVector3(0, 0, 0));

        Transform& t = e.object->GetTransform();
        if (e.rotationFrozen) {
            t.SetPosition(ToVec(pose.getOrigin()) - t.Rotation() * (e.offset * e.scale));
        } else {
            const btQuaternion r = pose.getRotation();
            const Quat q(r.w(), r.x(), r.y(), r.z());
            t.SetPositionAndRotation(ToVec(pose.getOrigin()) - q * (e.offset * e.scale), q);
        }
        KeepFingerprint(w, FingerprintOf(*w.object));
    }
}

void PhysicsWorld::FindContactStarts() {
    touchingNext.clear();
    const int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        const auto* a = static_cast<const PhysicsEntry*>(m->getBody0()->getUserPointer());
        const auto* b = static_cast<const PhysicsEntry*>(m->getBody1()->getUserPointer());
        const uint64_t key = PairKey(a->id, b->id);
        if (!std::binary_search(touching.begin(), touching.end(), key)) {
            bool met = false;
            for (int p = 0; p < points && !met; ++p) met = m->getContactPoint(p).getDistance() <= kTouchDistance;
            if (!met) continue;
            starts.push_back({key, a->collider, b->collider, a->trigger || b->trigger});
        }
        touchingNext.push_back(key);
    }
    // Bullet lists its pairs in an order that hangs on every other pair it holds, even ones that
    // start no contact (which layers meet, which boxes are awake); two horses that touch a door in
    // the same step must hear of it in one order whatever else the world holds, or the handlers'
    // draws from the engine's random numbers change hands and the race with them.
    std::sort(starts.begin(), starts.end(), [](const ContactStart& x, const ContactStart& y) { return x.pair < y.pair; });
    std::sort(touchingNext.begin(), touchingNext.end());
    touching.swap(touchingNext);
}

void PhysicsWorld::DeliverContactStarts() {
    if (starts.empty()) return;
    // Handlers may change the world (disable a collider, make a body kinematic), never this list.
    std::vector<ContactStart> delivering;
    delivering.swap(starts);
    for (const ContactStart& s : delivering) {
        Deliver(s.a, s.b, s.trigger);
        Deliver(s.b, s.a, s.trigger);
    }
    delivering.clear();
    if (starts.empty()) starts.swap(delivering);   // keep the capacity
}

void PhysicsWorld::Deliver(const Handle<BoxCollider>& self, const Handle<BoxCollider>& other, bool trigger) {
    if (!TakesContacts(self) || !TakesContacts(other)) return;
    SceneObject& object = self->GetObject();
    const size_t count = object.Components().size();   // components added by a handler wait for the next contact
    for (size_t i = 0; i < count; ++i) {
        // A handler may have deactivated either side: the rest of this contact is void.
        if (!TakesContacts(self) || !TakesContacts(other)) return;
        Component& c = *object.Components()[i];
        if (!c.IsActiveAndEnabled() || c.IsDestroyed()) continue;
        if (trigger) c.OnTriggerEnter(other->GetObject());
        else c.OnCollisionEnter(other->GetObject());
    }
}

// Queries -------------------------------------------------------------------

namespace {

struct ClosestFilteredRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestFilteredRay(const btVector3& from, const btVector3& to, uint32_t layerMask, bool hitTriggers)
        : ClosestRayResultCallback(from, to), layerMask(layerMask), hitTriggers(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* e = static_cast<const PhysicsEntry*>(object->getUserPointer());
        if (!e || !e->collider || (e->trigger && !hitTriggers)) return false;
        const SceneObject* o = e->object.Get();
        if (!o) return false;
        const int layer = o->Layer();
        return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1u) != 0;
    }

    uint32_t layerMask;
    bool hitTriggers;
};

} // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                uint32_t layerMask, bool hitTriggers) const {
    const Busy busy(*this);
    const float length = glm::length(direction);
    if (!(length > 0.f) || !(maxDistance > 0.f)) return std::nullopt;
    const float reach = std::min(maxDistance, kLongestRay);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + direction / length * reach);
    if (deferredCount > 0 && !WithinReach(from, to)) CatchUpAll();
    if (sleepers.SleeperCount() > 0) {
        const Vec3 lo = glm::min(origin, ToVec(to)), hi = glm::max(origin, ToVec(to));
        if (!sleepers.Guards(lo, hi)) sleepers.WakeWithin(lo, hi);
    }
    ClosestFilteredRay ray(from, to, layerMask, hitTriggers);
    world->rayTest(from, to, ray);
    if (!ray.hasHit()) return std::nullopt;
    const auto* e = static_cast<const PhysicsEntry*>(ray.m_collisionObject->getUserPointer());
    RaycastHit hit;
    hit.object = e->object.Get();
    hit.point = ToVec(ray.m_hitPointWorld);
    hit.normal = ToVec(ray.m_hitNormalWorld);
    hit.distance = ray.m_closestHitFraction * reach;
    return hit;
}

// Registration --------------------------------------------------------------

void PhysicsWorld::Add(BoxCollider& collider) {
    const Busy busy(*this);
    if (collider.entry) return;
    // A body on the same object that has no box yet takes this one.
    if (Rigidbody* r = collider.GetObject().GetComponent<Rigidbody>(); r && r->entry && !r->entry->collider) {
        PhysicsEntry& e = *r->entry;
        Extract(e);
        e.collider = collider;
        collider.entry = &e;
        FitShape(e);
        Configure(e);
        Place(e);
        Insert(e);
        return;
    }
    CreateEntry(&collider, nullptr);
}

void PhysicsWorld::Remove(BoxCollider& collider) {
    const Busy busy(*this);
    PhysicsEntry* e = collider.entry;
    if (!e) return;
    if (!e->rigidbody) {
        DestroyEntry(*e);
        return;
    }
    Extract(*e);
    collider.entry = nullptr;
    e->collider.Reset();
    FitShape(*e);
    Configure(*e);
    Place(*e);
    Insert(*e);
    AttachSpareCollider(*e);
}

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    const Busy busy(*this);
    if (rigidbody.entry) return;
    BoxCollider* box = nullptr;
    for (BoxCollider* c : rigidbody.GetObject().GetComponents<BoxCollider>())
        if (c->entry && !c->entry->rigidbody) {
            box = c;
            break;
        }
    if (box) DestroyEntry(*box->entry);
    CreateEntry(box, &rigidbody);
    // A box that woke before its body was static for a moment; the body copies the pose now,
    // so the object's own moves need not be noted unless another static box stays on it.
    const auto boxes = rigidbody.GetObject().GetComponents<BoxCollider>();
    if (box && std::none_of(boxes.begin(), boxes.end(), [](const BoxCollider* c) { return c->entry && !c->entry->rigidbody; }))
        rigidbody.GetObject().GetTransform().UnmarkMirrored();
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    const Busy busy(*this);
    PhysicsEntry* e = rigidbody.entry;
    if (!e) return;
    if (e->kind == EntryKind::Dynamic) {
        rigidbody.velocity = ToVec(e->body->getLinearVelocity());
        rigidbody.angularVelocity = ToVec(e->body->getAngularVelocity());
    }
    BoxCollider* box = e->collider.Get();
    DestroyEntry(*e);
    // The box stays behind as a static one while its object lives on without the body.
    if (box && box->IsActiveAndEnabled() && !box->IsDestroyed()) CreateEntry(box, nullptr);
}

void PhysicsWorld::AttachSpareCollider(PhysicsEntry& body) {
    SceneObject* object = body.object.Get();
    if (!object || body.collider) return;
    for (BoxCollider* c : object->GetComponents<BoxCollider>())
        if (c->entry && !c->entry->rigidbody) {
            DestroyEntry(*c->entry);
            Add(*c);
            return;
        }
}

void PhysicsWorld::Reconfigure(Rigidbody& rigidbody) {
    const Busy busy(*this);
    PhysicsEntry* e = rigidbody.entry;
    if (!e) return;
    Extract(*e);
    Configure(*e);
    Insert(*e);
}

void PhysicsWorld::Reshape(BoxCollider& collider) {
    const Busy busy(*this);
    PhysicsEntry* e = collider.entry;
    if (!e) return;
    Extract(*e);
    FitShape(*e);
    Configure(*e);
    Place(*e);
    Insert(*e);
}

// Entries -------------------------------------------------------------------

PhysicsEntry& PhysicsWorld::CreateEntry(BoxCollider* collider, Rigidbody* rigidbody) {
    entries.push_back(std::make_unique<PhysicsEntry>());
    PhysicsEntry& e = *entries.back();
    e.id = nextId++;
    e.index = entries.size() - 1;
    e.collider = collider;
    e.rigidbody = rigidbody;
    e.object = collider ? collider->GetObject() : rigidbody->GetObject();
    PoseWatch& w = watches.emplace_back();
    movingWatchesStale = true;
    w.object = e.object.Get();
    w.entry = &e;
    if (rigidbody) {
        auto body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(rigidbody->mass, nullptr, nullptr));
        e.body = body.get();
        e.collisionObject = std::move(body);
    } else {
        e.collisionObject = std::make_unique<btCollisionObject>();
    }
    e.collisionObject->setUserPointer(&e);
    if (!rigidbody) e.object->GetTransform().MarkMirrored();
    if (collider) collider->entry = &e;
    if (rigidbody) rigidbody->entry = &e;
    FitShape(e);
    Configure(e);
    Place(e);
    if (rigidbody && !rigidbody->kinematic) {
        e.body->setLinearVelocity(ToBt(rigidbody->velocity));
        e.body->setAngularVelocity(ToBt(rigidbody->angularVelocity));
    }
    Insert(e);
    return e;
}

void PhysicsWorld::DestroyEntry(PhysicsEntry& e) {
    if (e.inWorld) Extract(e);
    if (BoxCollider* c = e.collider.Get()) c->entry = nullptr;
    if (Rigidbody* r = e.rigidbody.Get()) r->entry = nullptr;
    const size_t index = e.index;
    entries[index] = std::move(entries.back());
    entries[index]->index = index;
    entries.pop_back();
    watches[index] = watches.back();
    watches.pop_back();
    movingWatchesStale = true;
}

void PhysicsWorld::Insert(PhysicsEntry& e) {
    const SceneObject* object = e.object.Get();
    const int layer = object ? object->Layer() : 0;
    const size_t index = layer >= 0 && layer < 32 ? static_cast<size_t>(layer) : 0;
    const int group = static_cast<int>(1u << index);
    const int mask = static_cast<int>(layerMasks[index]);
    triggerLayersStale = true;
    if (e.body) world->addRigidBody(e.body, group, mask);
    else world->addCollisionObject(e.collisionObject.get(), group, mask);
    e.inWorld = true;
}

void PhysicsWorld::Extract(PhysicsEntry& e) {
    if (!e.inWorld) return;
    CatchUp(e);
    triggerLayersStale = true;
    if (e.body) world->removeRigidBody(e.body);
    else world->removeCollisionObject(e.collisionObject.get());
    e.inWorld = false;
}

void PhysicsWorld::FitShape(PhysicsEntry& e) {
    std::unique_ptr<btCollisionShape> previous = std::move(e.shape);
    if (const BoxCollider* c = e.collider.Get()) {
        const SceneObject* object = e.object.Get();
        e.scale = object ? object->GetTransform().LossyScale() : Vec3{1.f};
        e.offset = c->center;
        const Vec3 half = glm::max(glm::abs(c->size * e.scale) * 0.5f, Vec3{kThinnestHalfExtent});
        e.shape = std::make_unique<btBoxShape>(ToBt(half));
        e.halfDiagonal = glm::length(half);
    } else {
        e.offset = Vec3{0.f};
        e.shape = std::make_unique<btEmptyShape>();
        e.halfDiagonal = 0;
    }
    e.collisionObject->setCollisionShape(e.shape.get());
}

void PhysicsWorld::Configure(PhysicsEntry& e) {
    btCollisionObject& object = *e.collisionObject;
    const Rigidbody* r = e.rigidbody.Get();
    const BoxCollider* c = e.collider.Get();
    e.trigger = c && c->trigger;
    int flags = 0;
    if (!r) {
        e.kind = EntryKind::Static;
        e.rotationFrozen = false;
        flags = btCollisionObject::CF_STATIC_OBJECT;
        object.setFriction(1.f);   // the moving side's friction decides
        object.forceActivationState(ISLAND_SLEEPING);
    } else {
        btRigidBody& body = *e.body;
        e.kind = r->kinematic ? EntryKind::Kinematic : EntryKind::Dynamic;
        if (r->kinematic) {
            flags = btCollisionObject::CF_KINEMATIC_OBJECT;
            body.setMassProps(0.f, btVector3(0, 0, 0));
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.setInterpolationWorldTransform(body.getWorldTransform());
        } else {
            btVector3 inertia(0, 0, 0);
            if (c) e.shape->calculateLocalInertia(r->mass, inertia);
            body.setMassProps(r->mass, inertia);
        }
        body.updateInertiaTensor();
        const RigidbodyConstraints k = r->constraints;
        using RC = RigidbodyConstraints;
        body.setLinearFactor(Factors(k, RC::FreezePositionX, RC::FreezePositionY, RC::FreezePositionZ));
        body.setAngularFactor(Factors(k, RC::FreezeRotationX, RC::FreezeRotationY, RC::FreezeRotationZ));
        e.rotationFrozen = (k & RC::FreezeRotation) == RC::FreezeRotation;
        if (r->useGravity && !r->kinematic) {
            body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(ToBt(gravity));
        } else {
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(btVector3(0, 0, 0));
        }
        body.setFriction(r->friction);
        body.setDamping(0.f, 0.f);
        body.forceActivationState(DISABLE_DEACTIVATION);
    }
    if (watches[e.index].kind != e.kind) movingWatchesStale = true;
    watches[e.index].kind = e.kind;
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    object.setRestitution(0.f);
}

void PhysicsWorld::Place(PhysicsEntry& e) {
    const SceneObject* object = e.object.Get();
    if (!object) return;
    KeepFingerprint(watches[e.index], FingerprintOf(*object));
    const btTransform pose = PoseOf(*object, e);
    e.collisionObject->setWorldTransform(pose);
    if (e.body) e.body->setInterpolationWorldTransform(pose);
}

} // namespace engine
