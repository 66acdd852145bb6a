/*
 * Tests the control's own state first and asks the canvas groups above only when that passes.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::AcceptsPress() const {
    return interactable && IsActiveAndEnabled() && !GetObject().IsDestroyed() &&
           CanvasGroup::AllowsInteraction(GetObject());
}

} // namespace engine
