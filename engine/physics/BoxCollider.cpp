/*
 * Stores a box's shape and trigger flag and keeps the physics world in step with them. OnEnable
 * registers the component and OnDisable withdraws it; in between, a setter stores its value first
 * and then asks for a reshape.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Shape ---------------------------------------------------------------------

void BoxCollider::SetCenter(const Vec3& value) {
    center = value;
    Reshape();
}

void BoxCollider::SetSize(const Vec3& value) {
    size = value;
    Reshape();
}

// Kind ----------------------------------------------------------------------

void BoxCollider::SetTrigger(bool value) {
    if (trigger == value) return;
    trigger = value;
    Reshape();
}

void BoxCollider::Reshape() {
    // Without an entry the setters only store their values.
    if (entry) GetHost().Service<PhysicsWorld>().Reshape(*this);
}

// Hooks ---------------------------------------------------------------------

void BoxCollider::OnEnable() { GetHost().Service<PhysicsWorld>().Add(*this); }
void BoxCollider::OnDisable() { GetHost().Service<PhysicsWorld>().Remove(*this); }

} // namespace engine
