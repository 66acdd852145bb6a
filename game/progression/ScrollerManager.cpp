/*
 * Records the object's world position in Start and restores it on later enablings.
 */
#include "game/progression/ScrollerManager.h"

#include "engine/core/SceneObject.h"

namespace game {

void ScrollerManager::Start() { initialPosition = GetTransform().Position(); }

void ScrollerManager::OnEnable() {
    // A zero vector means no position is recorded yet.
    if (initialPosition != engine::Vec3{0.f}) GetTransform().SetPosition(initialPosition);
}

} // namespace game
