/*
 * Answers what the groups over an object permit by walking from it up through its parents. The
 * three queries share one walk, ForEachGroup, and differ in their visitor: the two yes/no queries
 * stop at the first group that refuses, while the alpha multiplies on to the end of the walk.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// Calls visit on each group that has a say over object, nearest first, until visit says stop.
template <typename Visit>
void ForEachGroup(const SceneObject& object, Visit visit) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            if (!visit(*g)) return;
            // Acted on only after the loop, so the other groups on this same object still have
            // their say.
            stop = stop || g->IgnoreParentGroups();
        }
        if (stop) return;
    }
}

} // namespace

void CanvasGroup::SetAlpha(float value) { alpha = std::clamp(value, 0.f, 1.f); }

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        allowed = g.Interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        allowed = g.BlocksRaycasts();
        return allowed;
    });
    return allowed;
}

float CanvasGroup::CombinedAlpha(const SceneObject& object) {
    float combined = 1.f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        combined *= g.Alpha();
        return true;
    });
    return combined;
}

} // namespace engine
