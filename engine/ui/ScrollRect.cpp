#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    if (std::isnan(value)) return;   // 0/0 from an empty list: stay where we are
    verticalPosition = std::clamp(value, 0.f, 1.f);
}

} // namespace engine
