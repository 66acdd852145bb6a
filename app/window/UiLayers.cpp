#include "app/window/UiLayers.h"

#include <algorithm>

#include <glm/common.hpp>

#include "app/window/RoundedCaps.h"
#include "app/window/UiView.h"

namespace desktop {

namespace {

constexpr float kEdgeSlack = 0.5f;   // window pixels a layer may fall short of an edge by rounding
constexpr float kCoverInset = 1.f;   // window pixels a cover keeps in from the shape's edges, so that
                                     // a pixel centre on the edge never falls to the scene's side

// What of an element is painted opaque over anything beneath it; nothing when min >= max.
UiCover OpaquePart(const UiElement& e) {
    UiCover none{{0.f, 0.f}, {0.f, 0.f}};
    if (e.angle != 0.f || e.color.a < 1.f) return none;
    UiCover c{e.min, e.max};
    if (e.shape == UiShape::Panel && !e.text) {
        c.max.x = e.min.x + (e.max.x - e.min.x) * std::clamp(e.fill, 0.f, 1.f);
    } else if (e.shape == UiShape::Button && e.pressable) {
        // A face's middle, between its rounded ends.
        const float end = RoundedCaps::kButtonRounding * (e.max.y - e.min.y);
        c.min.x += end;
        c.max.x -= end;
    } else {
        return none;
    }
    if (e.clipped) {
        c.min = glm::max(c.min, e.clipMin);
        c.max = glm::min(c.max, e.clipMax);
    }
    c.min += kCoverInset;
    c.max -= kCoverInset;
    return c;
}

} // namespace

bool UiLayers::IsWindowLayer(const UiElement& e, int width, int height) {
    return e.shape == UiShape::Panel && !e.text && e.fill >= 1.f && !e.clipped && e.min.x <= kEdgeSlack &&
           e.min.y <= kEdgeSlack && e.max.x >= static_cast<float>(width) - kEdgeSlack &&
           e.max.y >= static_cast<float>(height) - kEdgeSlack;
}

void UiLayers::Plan(const std::vector<UiElement>& elements, int width, int height) {
    first = 0;
    scene = {};
    folded.assign(elements.size(), false);
    veils.assign(elements.size(), Veil{});
    for (size_t i = 0; i < elements.size(); ++i) {
        const UiElement& e = elements[i];
        if (!IsWindowLayer(e, width, height)) continue;
        const float a = std::clamp(e.color.a, 0.f, 1.f);
        const Veil veil{glm::vec3(e.color) * a, 1.f - a};
        folded[i] = true;
        veils[i] = veil;
        scene = scene.Then(veil);
        if (veil.Hides()) first = i;
    }
    covers.clear();
    for (size_t i = first; i < elements.size(); ++i) {
        if (folded[i]) continue;
        UiCover c = OpaquePart(elements[i]);
        c.element = i;
        if (c.min.x < c.max.x && c.min.y < c.max.y) covers.push_back(c);
    }
}

bool UiLayers::Buried(size_t i, glm::vec2 min, glm::vec2 max) const {
    // The covers stand in the elements' order: only those after i can hide it.
    auto above = std::upper_bound(covers.begin(), covers.end(), i, [](size_t index, const UiCover& c) { return index < c.element; });
    for (; above != covers.end(); ++above)
        if (above->min.x <= min.x && above->min.y <= min.y && above->max.x >= max.x && above->max.y >= max.y) return true;
    return false;
}

} // namespace desktop
