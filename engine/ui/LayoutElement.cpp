#include "engine/ui/LayoutElement.h"

namespace engine {

// A negative size means "no preference"; all of them read back as kUnset.
void LayoutElement::SetPreferredWidth(float value) { preferredWidth = value < 0.f ? kUnset : value; }
void LayoutElement::SetPreferredHeight(float value) { preferredHeight = value < 0.f ? kUnset : value; }

void LayoutElement::SetPreferredSize(float width, float height) {
    SetPreferredWidth(width);
    SetPreferredHeight(height);
}

} // namespace engine
