/*
 * Keeps a body's settings and velocities in the component and passes them on to Bullet while the
 * physics world holds an entry for it. Reads of motion come from the Bullet body when there is an
 * entry, otherwise from the stored fields. Settings are stored first, and a real change then asks
 * the world to reconfigure the body.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsEntry.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

constexpr float kLightestMass = 1e-4f;   // kilograms; Bullet takes 0 for "immovable"

// Looks at the position flags only: (3, 5, 2) with FreezePositionY becomes (3, 0, 2).
Vec3 WithoutFrozenAxes(Vec3 v, RigidbodyConstraints c) {
    if (HasAny(c, RigidbodyConstraints::FreezePositionX)) v.x = 0.f;
    if (HasAny(c, RigidbodyConstraints::FreezePositionY)) v.y = 0.f;
    if (HasAny(c, RigidbodyConstraints::FreezePositionZ)) v.z = 0.f;
    return v;
}

} // namespace

// Motion --------------------------------------------------------------------

Vec3 Rigidbody::Velocity() const {
    if (!entry) return velocity;
    const btVector3& v = entry->body->getLinearVelocity();
    return {v.x(), v.y(), v.z()};
}

// A kinematic body returns before the field is written, so the value is dropped, not kept for
// later.
void Rigidbody::SetVelocity(const Vec3& value) {
    if (kinematic) return;
    velocity = WithoutFrozenAxes(value, constraints);
    if (entry) entry->body->setLinearVelocity(btVector3(velocity.x, velocity.y, velocity.z));
}

Vec3 Rigidbody::AngularVelocity() const {
    if (!entry) return angularVelocity;
    const btVector3& v = entry->body->getAngularVelocity();
    return {v.x(), v.y(), v.z()};
}

void Rigidbody::SetAngularVelocity(const Vec3& value) {
    if (kinematic) return;
    angularVelocity = value;
    // The angular factor scales each axis, so an axis with factor 0 gets no spin; the stored field
    // keeps the full value.
    if (entry) entry->body->setAngularVelocity(btVector3(value.x, value.y, value.z) * entry->body->getAngularFactor());
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (kinematic) return;
    switch (mode) {
        case ForceMode::VelocityChange: SetVelocity(Velocity() + force); return;
        // At mass 2 an impulse of 6 adds 3 to the velocity; frozen axes are dropped in
        // SetVelocity.
        case ForceMode::Impulse: SetVelocity(Velocity() + force / mass); return;
        case ForceMode::Force:
            // Acts through the centre of mass, so it adds no torque. Without an entry the force is
            // lost.
            if (entry) entry->body->applyCentralForce(btVector3(force.x, force.y, force.z));
            return;
    }
}

// Settings ------------------------------------------------------------------

void Rigidbody::SetKinematic(bool value) {
    if (kinematic == value) return;
    kinematic = value;
    Reconfigure();
}

void Rigidbody::SetUseGravity(bool value) {
    if (useGravity == value) return;
    useGravity = value;
    Reconfigure();
}

void Rigidbody::SetMass(float value) {
    // Clamped before the comparison, so repeating SetMass(0) does not reconfigure again.
    value = std::max(value, kLightestMass);
    if (mass == value) return;
    mass = value;
    Reconfigure();
}

void Rigidbody::SetFriction(float value) {
    value = std::max(value, 0.f);
    if (friction == value) return;
    friction = value;
    Reconfigure();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    if (constraints == value) return;
    constraints = value;
    velocity = WithoutFrozenAxes(velocity, constraints);
    Reconfigure();
}

void Rigidbody::Reconfigure() {
    if (entry) GetHost().Service<PhysicsWorld>().Reconfigure(*this);
}

// Hooks ---------------------------------------------------------------------

void Rigidbody::OnEnable() { GetHost().Service<PhysicsWorld>().Add(*this); }
void Rigidbody::OnDisable() { GetHost().Service<PhysicsWorld>().Remove(*this); }

} // namespace engine
