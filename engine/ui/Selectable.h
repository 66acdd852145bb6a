// Selectable: what every pressable control shares — its own interactable switch, the rule that
// decides whether a press reaches it, and whether a finger holds it down now.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Selectable : public Component {
public:
    // Interaction
    [[nodiscard]] bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // True when a press would act: interactable, active and enabled, and every canvas group
    // above lets interaction through.
    [[nodiscard]] bool AcceptsPress() const;

    // Holding: the host says while the pointer is down over the control; it shows pressed
    // meanwhile. A control that would not take the press never shows pressed.
    void SetHeld(bool value) { held = value; }
    [[nodiscard]] bool ShowsPressed() const { return held && AcceptsPress(); }

    // Engine hooks: a control put away while held comes back released.
    void OnDisable() override { held = false; }

private:
    bool interactable = true;   // false: shown greyed, presses do nothing
    bool held = false;          // the pointer went down on it and is still down over it
};

} // namespace engine
