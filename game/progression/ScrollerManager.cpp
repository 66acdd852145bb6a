/*
 * Records an object's position and scroll position when it starts, to put them back at later
 * enablings.
 */
#include "game/progression/ScrollerManager.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void ScrollerManager::Start() {
    initialPosition = GetTransform().Position();
    if (const auto* view = GetObject().GetComponent<engine::ScrollRect>()) initialScroll = view->VerticalNormalizedPosition();
    remembered = true;
}

void ScrollerManager::OnEnable() {
    if (initialPosition != engine::Vec3{0.f}) GetTransform().SetPosition(initialPosition);
    // Without remembered, the first enabling would replace the scene's own scroll position with
    // the default 1.
    if (auto* view = GetObject().GetComponent<engine::ScrollRect>(); view && remembered)
        view->SetVerticalNormalizedPosition(initialScroll);
}

} // namespace game
