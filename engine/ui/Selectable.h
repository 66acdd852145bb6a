// Selectable: what every pressable control shares — its own interactable switch and the
// rule that decides whether a press reaches it.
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

private:
    bool interactable = true;   // false: shown greyed, presses do nothing
};

} // namespace engine
