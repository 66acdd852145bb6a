#include "engine/render/Camera.h"

#include "engine/core/Engine.h"

namespace engine {

Camera* Camera::Main(const Engine& engine) {
    for (SceneObject* object : engine.FindGameObjectsWithTag(kMainTag))
        for (Camera* camera : object->GetComponents<Camera>())
            if (camera->IsActiveAndEnabled() && !camera->IsDestroyed()) return camera;
    return nullptr;
}

Camera* Camera::Main() { return Main(Engine::Current()); }

} // namespace engine
