// Slider: a value held within [min, max]; the race uses sliders as progress bars.
#pragma once

#include <functional>

#include "engine/ui/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable {
public:
    // Range: setting a bound pulls the value back inside it; a maximum below the minimum
    // becomes the minimum.
    [[nodiscard]] float MinValue() const { return minValue; }
    [[nodiscard]] float MaxValue() const { return maxValue; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    [[nodiscard]] bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);

    // Value: clamped to [min, max] (and rounded with whole numbers); listeners hear a change.
    [[nodiscard]] float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    [[nodiscard]] float NormalizedValue() const;   // 0 at min .. 1 at max; 0 for an empty range

    // Listeners
    ListenerId AddListener(std::function<void(float)> listener) { return onValueChanged.Add(std::move(listener)); }
    void RemoveAllListeners() { onValueChanged.RemoveAll(); }

private:
    [[nodiscard]] float Constrain(float v) const;
    void Store(float newValue, bool notify);

    float minValue = 0.f;       // the value at the empty end
    float maxValue = 1.f;       // the value at the full end
    bool wholeNumbers = false;  // true: the value is rounded to an integer
    float value = 0.f;          // always within [minValue, maxValue]
    ListenerList<float> onValueChanged;
};

} // namespace engine
