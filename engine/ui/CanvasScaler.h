// CanvasScaler: sizes a canvas laid out for a reference resolution to the real screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"

namespace engine {

// How the reference layout meets a screen of another shape.
enum class ScreenMatchMode {
    MatchWidthOrHeight,   // follow the width, the height or a blend of the two
    Expand,               // the whole reference layout fits, the canvas grows on the longer side
};

class CanvasScaler : public Component {
public:
    // Settings
    [[nodiscard]] Vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vec2 value);   // each side at least 1 pixel
    [[nodiscard]] float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value);   // clamped to 0..1
    [[nodiscard]] ScreenMatchMode MatchMode() const { return matchMode; }
    void SetMatchMode(ScreenMatchMode value) { matchMode = value; }

    // Layout: screen pixels per reference pixel on a screen of this size. The width's and the
    // height's ratios are blended in log space, so that 0.5 is the geometric mean of the two.
    [[nodiscard]] float ScaleFactor(Vec2 screenSize) const;
    // The canvas's size in reference pixels on that screen.
    [[nodiscard]] Vec2 CanvasSize(Vec2 screenSize) const { return screenSize / ScaleFactor(screenSize); }

private:
    Vec2 referenceResolution{540.f, 960.f};   // pixels the layout was made for (portrait)
    float matchWidthOrHeight = 0.f;           // 0 follow the width .. 1 follow the height
    ScreenMatchMode matchMode = ScreenMatchMode::MatchWidthOrHeight;
};

} // namespace engine
