// Camera: where the scene is seen from; the host draws through the main camera.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Color.h"

namespace engine {

class SceneHost;

class Camera final : public Component {
public:
    // Lens
    [[nodiscard]] float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    [[nodiscard]] float NearClip() const { return nearClip; }
    void SetNearClip(float value) { nearClip = value; }
    [[nodiscard]] float FarClip() const { return farClip; }
    void SetFarClip(float value) { farClip = value; }
    [[nodiscard]] const Color& ClearColor() const { return clearColor; }
    void SetClearColor(const Color& value) { clearColor = value; }

    // Where a world point falls in a view of this aspect (width / height): x and y run 0..1 across
    // the view from its lower left, z is the distance ahead of the camera (negative: behind it).
    [[nodiscard]] Vec3 WorldToViewport(const Vec3& world, float aspect) const;

    // Lookup: the first enabled camera on an active object tagged "MainCamera", in scene
    // order; nullptr when there is none. Asked afresh each time, so it follows scene loads.
    [[nodiscard]] static Camera* Main(const SceneHost& host);
    [[nodiscard]] static Camera* Main();   // of the current engine

    static constexpr const char* kMainTag = "MainCamera";

private:
    float fieldOfView = 60.f;   // vertical, degrees
    float nearClip = 0.3f;      // world units
    float farClip = 1000.f;     // world units
    Color clearColor{0.19f, 0.3f, 0.47f, 1.f};   // behind everything when there is no sky
};

} // namespace engine
