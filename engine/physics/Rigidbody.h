// Rigidbody: makes its object move under physics, or (kinematic) move physics with it.
//
// A body takes its shape from the first enabled BoxCollider on the same object; without one
// it still moves but touches nothing. Settings can be changed at any time, also while the
// object is inactive (they apply when it becomes active again).
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class PhysicsWorld;
struct PhysicsEntry;

enum class ForceMode {
    Force,            // mass times acceleration, applied over the next fixed step
    Impulse,          // an instantaneous change of momentum
    VelocityChange,   // an instantaneous change of velocity, whatever the mass
};

class Rigidbody : public Component {
public:
    // Motion
    [[nodiscard]] Vec3 Velocity() const;
    // Ignored for motion while the body is kinematic: its object moves it.
    void SetVelocity(const Vec3& value);
    [[nodiscard]] Vec3 AngularVelocity() const;   // radians per second, world axes
    void SetAngularVelocity(const Vec3& value);
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);

    // Settings
    [[nodiscard]] bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);
    [[nodiscard]] bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    [[nodiscard]] float Mass() const { return mass; }
    void SetMass(float value);
    [[nodiscard]] float Friction() const { return friction; }
    void SetFriction(float value);
    [[nodiscard]] RigidbodyConstraints Constraints() const { return constraints; }
    void SetConstraints(RigidbodyConstraints value);

    // Hooks
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void Reconfigure();

    PhysicsEntry* entry = nullptr;   // owned by the physics world while this component is live
    Vec3 velocity{0.f};            // world units per second, kept while there is no body
    Vec3 angularVelocity{0.f};     // radians per second, kept while there is no body
    bool kinematic = false;        // moved by its object, never by forces
    bool useGravity = true;        // falls under the world's gravity
    float mass = 1.f;              // kilograms; must be above 0
    // Bodies are velocity-driven, so by default they slide: friction would turn a box driven
    // along the ground and drag a rider a second time along with the platform it is parented to.
    float friction = 0.f;          // Coulomb coefficient, multiplied with the other side's
    RigidbodyConstraints constraints = RigidbodyConstraints::None;   // world axes held still
};

} // namespace engine
