// LayoutElement: the size a control asks its layout for (scroll contents are sized this way).
#pragma once

#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    static constexpr float kUnset = -1.f;   // no preference: the layout decides

    // Sizes (reference pixels, or kUnset)
    [[nodiscard]] float PreferredWidth() const { return preferredWidth; }
    [[nodiscard]] float PreferredHeight() const { return preferredHeight; }
    void SetPreferredWidth(float value);
    void SetPreferredHeight(float value);
    void SetPreferredSize(float width, float height);
    [[nodiscard]] bool HasPreferredWidth() const { return preferredWidth >= 0.f; }
    [[nodiscard]] bool HasPreferredHeight() const { return preferredHeight >= 0.f; }

private:
    float preferredWidth = kUnset;    // reference pixels; kUnset for none
    float preferredHeight = kUnset;   // reference pixels; kUnset for none
};

} // namespace engine
