#include "engine/physics/BoxCollider.h"

#include "engine/runtime/Engine.h"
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
    if (entry) GetEngine().Physics().Reshape(*this);
}

// Hooks ---------------------------------------------------------------------

void BoxCollider::OnEnable() { GetEngine().Physics().Add(*this); }
void BoxCollider::OnDisable() { GetEngine().Physics().Remove(*this); }

} // namespace engine
