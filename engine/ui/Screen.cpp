#include "engine/ui/Screen.h"

namespace engine {

void Screen::SetSize(int newWidth, int newHeight) {
    // A minimised window reports 0 x 0; layouts divide by the size, so keep the last real one.
    if (newWidth <= 0 || newHeight <= 0) return;
    width = newWidth;
    height = newHeight;
}

} // namespace engine
