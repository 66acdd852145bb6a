// RectTransform: where a UI control sits inside its parent's rectangle, in reference pixels.
//
// The anchors are fractions of the parent's rectangle (0,0 its lower left, 1,1 its upper right);
// the pivot is a fraction of the control's own rectangle. With both anchors at one point the
// control has a fixed size and sits at AnchoredPosition from that point; with the anchors apart
// it stretches, and Size() is what it adds to the anchors' span.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"

namespace engine {

// A rectangle by its lower-left corner and its size.
struct UiRect {
    Vec2 min{0.f};
    Vec2 size{0.f};
    [[nodiscard]] Vec2 Max() const { return min + size; }
    [[nodiscard]] Vec2 Center() const { return min + size * 0.5f; }
    [[nodiscard]] bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
};

class RectTransform : public Component {
public:
    // Placement
    [[nodiscard]] Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value) { anchoredPosition = value; }
    [[nodiscard]] Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { size = value; }
    void SetSize(float width, float height) { size = {width, height}; }
    [[nodiscard]] Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { pivot = value; }
    [[nodiscard]] Vec2 AnchorMin() const { return anchorMin; }
    [[nodiscard]] Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
    void SetAnchor(Vec2 point) { anchorMin = anchorMax = point; }

    // Layout: this control's rectangle inside a parent rectangle, in the parent's space.
    [[nodiscard]] UiRect RectIn(const UiRect& parent) const;
    // This control's rectangle on a canvas of the given size, through every RectTransform
    // above it (objects without one pass their parent's rectangle on).
    [[nodiscard]] UiRect RectOnCanvas(Vec2 canvasSize) const;

private:
    Vec2 anchoredPosition{0.f};   // reference pixels from the anchor point to the pivot
    Vec2 size{100.f, 100.f};      // reference pixels; added to the anchors' span when stretched
    Vec2 pivot{0.5f};             // 0..1 of the own rectangle; the point placed and scaled about
    Vec2 anchorMin{0.5f};         // 0..1 of the parent's rectangle
    Vec2 anchorMax{0.5f};         // 0..1 of the parent's rectangle
};

} // namespace engine
