#include "app/window/UiLayers.h"

#include <algorithm>

#include "app/window/UiView.h"

namespace desktop {

namespace {

constexpr float kEdgeSlack = 0.5f;   // window pixels a layer may fall short of an edge by rounding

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
}

} // namespace desktop
