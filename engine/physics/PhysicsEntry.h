// PhysicsEntry: the physics world's record of one Bullet object and the components it mirrors.
// Internal to engine/physics.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/math/MathUtil.h"

namespace engine {

class BoxCollider;
class Rigidbody;
class SceneObject;

enum class EntryKind : uint8_t { Static, Kinematic, Dynamic };

// Where an object puts its box: the box's centre and the object's turn, in world units. Kept in
// place of a Bullet pose while a box waits, so a far box that moves costs no turn to a matrix.
struct BoxPlacement {
    Vec3 centre{0.f};
    Quat turn{1.f, 0.f, 0.f, 0.f};
};

// What physics last saw of an entry's object; a difference means a script or a parent moved it.
// Kept apart from the entries, packed, so that the step's scan for moved objects stays in cache.
struct PoseWatch {
    // Registered components leave in OnDisable, which the engine always runs before it deletes
    // their object, so this never outlives the object.
    const SceneObject* object = nullptr;
    PhysicsEntry* entry = nullptr;
    uint64_t ownRevision = 0;        // the object's own transform revision
    uint64_t parentRevisions = 0;    // the sum of its ancestors' revisions
    uint64_t chainKey = 0;           // which ancestors those were
    EntryKind kind = EntryKind::Static;
};

struct PhysicsEntry {
    uint32_t id = 0;                 // never reused, so a stale contact pair cannot match a newcomer
    size_t index = 0;                // place in the world's lists of entries and watches
    EntryKind kind = EntryKind::Static;
    bool trigger = false;
    bool inWorld = false;
    // A kinematic box out of every body's reach is not moved in Bullet; pending is where it
    // stands meanwhile, as of the last step, and is pushed when something comes near. What the
    // step asks of a waiting box sits here together, away from what only a push needs.
    bool deferred = false;
    bool mayDefer = false;           // a solid kinematic box on a layer that meets no trigger: see PhysicsWorld::Defers
    btScalar halfDiagonal = 0;       // world units from the box centre to a corner: its bounds at any turn
    BoxPlacement pending;
    btVector3 restMin{0, 0, 0}, restMax{0, 0, 0};   // its bounds in Bullet while it waits, world units
    Handle<SceneObject> object;
    Handle<BoxCollider> collider;    // empty for a body without a box
    Handle<Rigidbody> rigidbody;     // empty for a static box

    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> collisionObject;   // a btRigidBody when rigidbody is set
    btRigidBody* body = nullptr;                          // collisionObject as a body, or nullptr

    Vec3 scale{1.f};                 // the object's world scale, applied to the box
    Vec3 offset{0.f};                // the box centre, in the object's local units
    bool rotationFrozen = false;     // every rotation axis frozen: the object's rotation is never written
    btVector3 pinned{0, 0, 0};       // the position frozen axes hold during a step
    btVector3 carry{0, 0, 0};        // velocity lent for this step by a moving parent, world units per second
};

// Round a body that forces move: boxes that meet it keep their true poses in Bullet.
struct ReachBox {
    btVector3 min, max;
};

// A kinematic entry whose push waits until every body of the step is placed.
struct Deferring {
    PhysicsEntry* entry = nullptr;
    BoxPlacement placed;   // where its object puts the box now
    bool moved = false;
};

} // namespace engine
