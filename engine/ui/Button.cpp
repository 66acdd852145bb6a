#include "engine/ui/Button.h"

namespace engine {

bool Button::Press() {
    if (!AcceptsPress()) return false;
    // Checked once: a listener that hides the button does not cancel the press it is part of.
    onClick.Invoke();
    return true;
}

} // namespace engine
