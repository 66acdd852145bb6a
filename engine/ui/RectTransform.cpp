/*
 * Places a control's rectangle inside its parent's, and on a canvas by resolving the chain of
 * parents from the outermost down.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

UiRect RectTransform::RectIn(const UiRect& parent) const {
    const Vec2 anchorLow = parent.min + parent.size * anchorMin;
    const Vec2 span = parent.size * (anchorMax - anchorMin);
    UiRect rect;
    rect.size = span + size;
    // Parent 200 wide from 0, anchors 0 and 1, size -20, pivot 0.5, position 0: width 180, pivot
    // at 100, left edge at 10.
    const Vec2 pivotPoint = anchorLow + span * pivot + anchoredPosition;
    rect.min = pivotPoint - rect.size * pivot;
    return rect;
}

UiRect RectTransform::RectOnCanvas(Vec2 canvasSize) const {
    std::vector<const RectTransform*> chain;
    for (const SceneObject* o = &GetObject(); o; o = o->Parent())
        if (const auto* r = o->GetComponent<RectTransform>()) chain.push_back(r);
    // The outermost one is the canvas itself: it fills the canvas whatever its own values.
    UiRect rect{{0.f, 0.f}, canvasSize};
    // The chain runs nearest first, so this goes backwards, skipping the last entry and ending
    // with the object's own.
    for (size_t i = chain.size(); i-- > 1;) rect = chain[i - 1]->RectIn(rect);
    return rect;
}

} // namespace engine
