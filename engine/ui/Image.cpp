#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetFillAmount(float value) {
    if (std::isnan(value)) value = 0.f;   // a bar computed from 0/0 shows empty, not garbage
    fillAmount = std::clamp(value, 0.f, 1.f);
}

} // namespace engine
