/*
 * Holds the slider's value inside its range: each setter ends in Store, which constrains the
 * number, stops if nothing changed and otherwise notifies on request.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetMinValue(float v) {
    minValue = v;
    // Keeps the range ordered, as std::clamp requires: in 0..1, a new minimum of 5 gives 5..5.
    maxValue = std::max(maxValue, minValue);
    Store(value, true);
}

void Slider::SetMaxValue(float v) {
    maxValue = std::max(v, minValue);
    Store(value, true);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers = v;
    Store(value, true);
}

void Slider::SetValue(float newValue) { Store(newValue, true); }
void Slider::SetValueWithoutNotify(float newValue) { Store(newValue, false); }

float Slider::NormalizedValue() const {
    const float range = maxValue - minValue;
    return range > 0.f ? (value - minValue) / range : 0.f;
}

float Slider::Constrain(float v) const {
    if (std::isnan(v)) v = minValue;   // a NaN progress must not stick in the bar
    v = std::clamp(v, minValue, maxValue);
    // Rounding can leave a fractional range: in 0..2.5, 2.5 rounds to 3 and is clamped back.
    return wholeNumbers ? std::clamp(std::round(v), minValue, maxValue) : v;
}

void Slider::Store(float newValue, bool notify) {
    const float constrained = Constrain(newValue);
    if (constrained == value) return;
    value = constrained;
    if (notify) onValueChanged.Invoke(value);
}

} // namespace engine
