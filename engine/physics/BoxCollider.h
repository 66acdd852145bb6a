// BoxCollider: a box that bodies bump into, or (as a trigger) that reports what enters it.
//
// The box lives in its object's local space: Center and Size are scaled by the object's world
// scale. Without a Rigidbody on the same object the box is static; it may still be moved by
// moving its object, but then it teleports rather than pushes.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"

namespace engine {

struct PhysicsEntry;

class BoxCollider : public Component {
public:
    BoxCollider() = default;
    explicit BoxCollider(const Vec3& size, const Vec3& center = Vec3{0.f}, bool trigger = false)
        : size(size), center(center), trigger(trigger) {}

    // Shape
    [[nodiscard]] const Vec3& Center() const { return center; }
    void SetCenter(const Vec3& value);
    [[nodiscard]] const Vec3& Size() const { return size; }
    void SetSize(const Vec3& value);

    // Kind
    [[nodiscard]] bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);

    // Hooks
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void Reshape();

    Vec3 size{1.f};       // edge lengths in local units
    Vec3 center{0.f};     // the box's middle in local units
    bool trigger = false;  // reports what enters it and stops nothing
    PhysicsEntry* entry = nullptr;   // owned by the physics world while this component is live
};

} // namespace engine
