/*
 * Maps world points into a camera's view and finds the main camera by searching the tagged objects
 * afresh on each call, with no cached result.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"

namespace engine {

Vec3 Camera::WorldToViewport(const Vec3& world, float aspect) const {
    const Transform& t = GetTransform();
    const Vec3 local = glm::inverse(t.Rotation()) * (world - t.Position());
    // With a 60 degree lens and local.z of 10, half the view is about 5.77 high, so a local.y of
    // 5.77 lands at 1.
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * local.z;   // at the point's depth
    if (std::abs(halfHeight) < 1e-6f) return {0.5f, 0.5f, local.z};
    return {0.5f + 0.5f * local.x / (halfHeight * aspect), 0.5f + 0.5f * local.y / halfHeight, local.z};
}

Camera* Camera::Main(const SceneHost& host) {
    for (SceneObject* object : host.FindGameObjectsWithTag(kMainTag))
        for (Camera* camera : object->GetComponents<Camera>())
            if (camera->IsActiveAndEnabled() && !camera->IsDestroyed()) return camera;
    return nullptr;
}

Camera* Camera::Main() { return Main(SceneHost::Current()); }

} // namespace engine
