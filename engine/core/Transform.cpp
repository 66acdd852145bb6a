#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"

namespace engine {

Transform* Transform::Parent() const {
    SceneObject* parent = owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

// Setting what is already there is no change: an animation holding a pose writes it every frame,
// and what mirrors transforms (physics) must not take that for a move.
void Transform::SetLocalPosition(const Vec3& p) {
    if (p == localPosition) return;
    localPosition = p;
    Changed();
}
void Transform::SetLocalRotation(const Quat& q) {
    const Quat n = glm::normalize(q);
    if (n == localRotation) return;
    localRotation = n;
    Changed();
}
void Transform::SetLocalScale(const Vec3& s) {
    if (s == localScale) return;
    localScale = s;
    Changed();
}

void Transform::Changed() {
    stamp = ++changeClock;
    if (mirrored) owner.GetHost().NoteMirroredMove(owner);
    identity = localPosition == Vec3{0.f} && localRotation == Quat{1.f, 0.f, 0.f, 0.f} && localScale == Vec3{1.f};
}

void Transform::MarkMirrored() {
    // Ancestors of a marked transform are marked already.
    for (Transform* t = this; t && !t->mirrored; t = t->Parent()) t->mirrored = true;
}

void Transform::UnmarkMirrored() {
    for (const auto& child : owner.Children())
        if (child->GetTransform().mirrored) return;
    mirrored = false;
}

// The nearest ancestor that places its children anywhere but where they say: identity ones
// (level roots, containers) change nothing, so the world getters skip them.
const Transform* Transform::PlacingParent() const {
    const Transform* parent = Parent();
    while (parent && parent->identity) parent = parent->Parent();
    return parent;
}

bool Transform::UnchangedSince(uint64_t at) const {
    if (at == 0) return false;
    for (const Transform* t = this; t; t = t->Parent())
        if (t->stamp > at) return false;
    return true;
}

template <class T, class Work>
const T& Transform::Keep(Kept<T>& kept, Work work) const {
    if (!UnchangedSince(kept.at)) {
        kept.value = work();
        kept.at = changeClock;
    }
    return kept.value;
}

glm::mat4 Transform::LocalToWorld() const {
    return Keep(localToWorld, [this] {
        const Transform* parent = PlacingParent();
        if (identity) return parent ? parent->LocalToWorld() : glm::mat4(1.f);
        glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition) * glm::mat4_cast(localRotation) *
                          glm::scale(glm::mat4(1.f), localScale);
        return parent ? parent->LocalToWorld() * local : local;
    });
}

glm::mat4 Transform::WorldToLocal() const {
    return Keep(worldToLocal, [this] { return glm::inverse(LocalToWorld()); });
}

Vec3 Transform::Position() const {
    const Transform* parent = PlacingParent();
    return parent ? Vec3(parent->LocalToWorld() * glm::vec4(localPosition, 1.f)) : localPosition;
}

Quat Transform::Rotation() const {
    if (!Parent()) return localRotation;
    return Keep(rotation, [this] {
        const Transform* placing = PlacingParent();
        return glm::normalize(placing ? placing->Rotation() * localRotation : localRotation);
    });
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    if (!parent) return localScale;
    return Keep(lossyScale, [this, parent] { return parent->LossyScale() * localScale; });
}

// Under parents that all place their children where they say, world and local values agree.
void Transform::SetPosition(const Vec3& p) {
    const Transform* placing = PlacingParent();
    SetLocalPosition(placing ? Vec3(placing->WorldToLocal() * glm::vec4(p, 1.f)) : p);
}

void Transform::SetRotation(const Quat& q) {
    SetLocalRotation(PlacingParent() ? glm::inverse(Parent()->Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::Rotate(const Vec3& localEulerDegrees) {
    SetLocalRotation(localRotation * math::Euler(localEulerDegrees));
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(LocalToWorld() * glm::vec4(local, 1.f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(WorldToLocal() * glm::vec4(world, 1.f));
}

} // namespace engine
