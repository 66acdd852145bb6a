// CanvasGroup: fades a branch of the UI and switches its interaction on and off as one.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Component {
public:
    // Settings
    [[nodiscard]] float Alpha() const { return alpha; }
    void SetAlpha(float value);   // clamped to 0..1
    [[nodiscard]] bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    [[nodiscard]] bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    [[nodiscard]] bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups = value; }

    // The groups over an object: its own and its parents', up to one that ignores its parents.
    // Disabled group components count for nothing.
    [[nodiscard]] static bool AllowsInteraction(const SceneObject& object);
    [[nodiscard]] static bool AllowsRaycasts(const SceneObject& object);
    [[nodiscard]] static float CombinedAlpha(const SceneObject& object);

private:
    float alpha = 1.f;                // 0 invisible .. 1 opaque, multiplied into everything below
    bool interactable = true;         // false: no control below takes presses
    bool blocksRaycasts = true;       // false: pointer hits pass through the branch
    bool ignoreParentGroups = false;  // true: groups further up have no say here
};

} // namespace engine
