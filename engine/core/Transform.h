// Transform: where a scene object is, relative to its parent, and the world view of it.
#pragma once

#include <cstdint>

#include "engine/math/MathUtil.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(owner) {}

    // Local (relative to the parent; the world for a root object)
    [[nodiscard]] const Vec3& LocalPosition() const { return localPosition; }
    [[nodiscard]] const Quat& LocalRotation() const { return localRotation; }
    [[nodiscard]] const Vec3& LocalScale() const { return localScale; }
    [[nodiscard]] Vec3 LocalEulerAngles() const { return math::EulerAngles(localRotation); }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(math::Euler(degrees)); }
    void SetLocalScale(const Vec3& s);

    // World
    [[nodiscard]] Vec3 Position() const;
    [[nodiscard]] Quat Rotation() const;
    [[nodiscard]] Vec3 EulerAngles() const { return math::EulerAngles(Rotation()); }
    [[nodiscard]] Vec3 LossyScale() const;
    [[nodiscard]] glm::mat4 LocalToWorld() const;
    [[nodiscard]] glm::mat4 WorldToLocal() const;   // the inverse of LocalToWorld
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(math::Euler(degrees)); }
    void SetPositionAndRotation(const Vec3& p, const Quat& q);

    // Motion
    void Translate(const Vec3& worldOffset) { SetPosition(Position() + worldOffset); }
    void Rotate(const Vec3& localEulerDegrees);   // turns about the object's own axes

    // Directions (world)
    [[nodiscard]] Vec3 Forward() const { return math::Forward(Rotation()); }
    [[nodiscard]] Vec3 Right() const { return math::Right(Rotation()); }
    [[nodiscard]] Vec3 Up() const { return math::Up(Rotation()); }
    [[nodiscard]] Vec3 TransformPoint(const Vec3& local) const;
    [[nodiscard]] Vec3 InverseTransformPoint(const Vec3& world) const;

    // Hierarchy
    [[nodiscard]] Transform* Parent() const;
    [[nodiscard]] SceneObject& Owner() const { return owner; }

    // Grows whenever this transform's own values change (setting the same value is no change) or
    // it is moved under another parent; systems that mirror transforms (physics) compare it to
    // learn that a script moved the object.
    [[nodiscard]] uint64_t Revision() const { return stamp; }
    // A system that keeps a copy of this object's world pose marks it, and so every transform
    // that places it: from then on the engine notes each of them that changes, which lets the
    // copies of objects that rarely move go unchecked unless something on their way moved.
    void MarkMirrored();
    // The system no longer copies this object's own pose; it stays marked while one below is.
    void UnmarkMirrored();
    [[nodiscard]] bool Mirrored() const { return mirrored; }

    // The object now hangs somewhere else: world values kept for it and below it are void.
    void Reparented() { stamp = ++changeClock; }

private:
    friend class Engine;   // notes and clears moveNoted
    void Changed();
    [[nodiscard]] const Transform* PlacingParent() const;

    // A world value worked out once and kept until this transform, or one that places it,
    // changes: scripts read the same poses many times a frame, and most of them stand still.
    template <class T>
    struct Kept {
        T value{};
        uint64_t at = 0;   // changeClock when it was worked out; 0: never
    };
    // Whether nothing on the way from here to the root changed since `at`.
    [[nodiscard]] bool UnchangedSince(uint64_t at) const;
    template <class T, class Work>
    const T& Keep(Kept<T>& kept, Work work) const;

    SceneObject& owner;
    Vec3 localPosition{0.f};
    Quat localRotation{1.f, 0.f, 0.f, 0.f};
    Vec3 localScale{1.f};
    // Counts every change of every transform (from 1, so that no kept value is ever stamped 0);
    // a transform's stamp is the count at its last change, 0 before its first.
    inline static uint64_t changeClock = 1;
    uint64_t stamp = 0;
    mutable Kept<glm::mat4> localToWorld, worldToLocal;
    mutable Kept<Quat> rotation;
    mutable Kept<Vec3> lossyScale;
    bool identity = true;   // places its children exactly where they say
    bool moveNoted = false;  // the engine holds a change of this mirrored transform for physics
    bool mirrored = false;   // it or one below it is mirrored; so is every ancestor of a mirrored one
};

} // namespace engine
