/*
 * Flattens the engine's canvas trees into flat lists in window pixels: shapes to draw, rectangles
 * that catch clicks, and scroll views. Gather refills them, sending each outermost active canvas
 * through Walk, which adds a parent before its children, so a later entry stacks above an earlier
 * one. The queries lean on that order: they read the lists from the back and answer for the last
 * Gather. Elements and targets hold plain pointers into the scene, so they must not be used once
 * those objects are gone.
 */
#include "app/window/UiView.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace desktop {

namespace {

// Progress bars carry no colour of their own; siblings get these in turn so that they tell apart.
constexpr glm::vec4 kBarColours[] = {{1.f, 0.78f, 0.2f, 1.f}, {0.9f, 0.3f, 0.3f, 1.f}, {0.35f, 0.6f, 1.f, 1.f}};

// A button held down sinks a little and darkens, with all it holds, until the finger lets go or leaves it.
constexpr float kPressedShade = 0.78f;   // share of its colours' brightness left
constexpr float kPressedScale = 0.96f;   // of its size, about its middle
constexpr float kPressedDrop = 3.f;      // canvas pixels it sinks by

// The button a click on an object goes to: its own, or the nearest one above it on its canvas.
engine::Button* OwningButton(const engine::SceneObject& object) {
    // The object itself is asked first, and a disabled button is passed over in favour of one
    // higher up. The canvas's own object is still asked before the climb stops there.
    for (const engine::SceneObject* o = &object; o; o = o->Parent()) {
        if (auto* button = o->GetComponent<engine::Button>(); button && button->IsActiveAndEnabled()) return button;
        if (o->GetComponent<engine::Canvas>()) break;
    }
    return nullptr;
}

bool Covers(glm::vec2 min, glm::vec2 max, glm::vec2 point) {
    return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
}

} // namespace

void UiView::Gather(engine::Engine& engine, int width, int height) {
    // Scrollers hold positions in the targets list, so these lists have to be emptied together.
    elements.clear();
    targets.clear();
    scrollers.clear();
    canvases.clear();
    windowHeight = height;
    for (const auto* scene : {&engine.ActiveScene(), &engine.SurvivingObjects()})
        for (const auto& root : scene->Roots())
            for (const engine::Canvas* canvas : root->GetComponentsInChildren<engine::Canvas>())
                if (const engine::SceneObject* above = canvas->GetObject().Parent();
                    canvas->IsActiveAndEnabled() && (!above || !engine::Canvas::Of(*above)))
                    canvases.push_back(canvas);   // a canvas inside another is drawn with it
    // Stable, so canvases of equal order keep the order they were found in: the active scene's
    // beneath the surviving objects'.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const engine::Canvas* a, const engine::Canvas* b) { return a->SortOrder() < b->SortOrder(); });

    const glm::vec2 screen{static_cast<float>(width), static_cast<float>(height)};
    for (const engine::Canvas* canvas : canvases) {
        const auto* scaler = canvas->GetObject().GetComponent<engine::CanvasScaler>();
        // Window pixels per canvas unit. A 1080 pixel wide window at scale 1.5 gives a canvas 720
        // units wide, and Walk works in those units until it writes out a rectangle.
        const float scale = scaler ? scaler->ScaleFactor(screen) : 1.f;
        Walk(canvas->GetObject(), scale, screen / scale, Zoom{}, Clip{}, 1.f);
    }
}

// Zoom, clip and shade come by value: what an object changes in them reaches its own branch and
// never its siblings.
void UiView::Walk(const engine::SceneObject& object, float scale, glm::vec2 canvasSize, Zoom zoom, Clip clip, float shade) {
    if (!object.ActiveInHierarchy()) return;
    const engine::Vec3 own = object.GetTransform().LocalScale();
    const engine::Quat& spin = object.GetTransform().LocalRotation();
    // A control turns only in the screen's plane, about its z axis: twice the half-angle's sine and cosine.
    const float turn = spin.z == 0.f ? 0.f : 2.f * std::atan2(spin.z, spin.w);
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (rect && (own.x != 1.f || own.y != 1.f || turn != 0.f)) {
        const engine::UiRect r = rect->RectOnCanvas(canvasSize);
        // The pivot is a share of the rectangle, turned here into a canvas point.
        const glm::vec2 pivot = r.min + r.size * rect->Pivot();
        const glm::vec2 s{own.x, own.y};
        // glm fills matrices by column, so this is a counter-clockwise turn with y pointing up.
        // The scale stands on the right and so acts first, along the object's own axes.
        const glm::mat2 local = glm::mat2(std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn)) * glm::mat2(s.x, 0.f, 0.f, s.y);
        // A point p goes to pivot + local * (p - pivot), then through the map from above. With
        // scale 0.5 and pivot 100 the offset is 50, so 120 lands on 110 while 100 stays put. The
        // factor is kept apart because the column lengths of the matrix lose the sign of a
        // negative scale.
        zoom = {zoom.linear * local, zoom.offset + zoom.linear * (pivot - local * pivot), zoom.factor * s};
    }
    // Comes after the object's own scale so that the press adds to it. For a middle at height 100
    // the offset is 4 - 3 = 1, which puts it at 96 + 1 = 97: shrunk in place, then 3 lower.
    if (const auto* held = object.GetComponent<engine::Button>(); rect && held && held->IsActiveAndEnabled() && held->ShowsPressed()) {
        const engine::UiRect r = rect->RectOnCanvas(canvasSize);
        const glm::vec2 middle = r.min + r.size * 0.5f;
        // The engine's canvas counts up from the bottom: sinking is a step down it.
        zoom = {zoom.linear * kPressedScale,
                zoom.offset + zoom.linear * (middle * (1.f - kPressedScale) - glm::vec2(0.f, kPressedDrop)),
                zoom.factor * kPressedScale};
        shade *= kPressedShade;
    }
    // Scaled to nothing: neither it nor anything it holds shows or takes a click.
    if (zoom.factor.x <= 0.f || zoom.factor.y <= 0.f) return;
    // An index rather than a reference, since nested scroll views may grow the vector, and move
    // its contents, while the children are walked.
    constexpr size_t kNoScroller = static_cast<size_t>(-1);
    size_t ownScroller = kNoScroller;
    if (rect) {
        const engine::UiRect r = rect->RectOnCanvas(canvasSize);
        // The rectangle as it stands before any turn, about its turned middle.
        const glm::vec2 middle = zoom.Apply(r.min + r.size * 0.5f);
        // The length of each matrix column is the scale along that axis with the turn taken out.
        const glm::vec2 half = r.size * 0.5f * glm::vec2(glm::length(zoom.linear[0]), glm::length(zoom.linear[1]));
        const glm::vec2 low = middle - half, high = middle + half;
        const float angle = std::atan2(zoom.linear[0][1], zoom.linear[0][0]);
        // The engine lays out from the bottom left; the window counts from the top left.
        const glm::vec2 min{low.x * scale, static_cast<float>(windowHeight) - high.y * scale};
        const glm::vec2 max{high.x * scale, static_cast<float>(windowHeight) - low.y * scale};
        const float alpha = engine::CanvasGroup::CombinedAlpha(object);
        // Where this object's own elements begin, for the loop below that finishes them together.
        const size_t first = elements.size();
        auto* button = object.GetComponent<engine::Button>();
        const bool buttonLive = button && button->IsActiveAndEnabled();
        const auto* image = object.GetComponent<engine::Image>();
        // An image that takes raycasts stops clicks even without a button, which is how a panel
        // shields what lies beneath it.
        const bool catchesClicks = buttonLive || (image && image->IsActiveAndEnabled() && image->RaycastTarget());

        if (image && image->IsActiveAndEnabled()) {
            UiElement e{buttonLive ? UiShape::Button : UiShape::Panel, min, max};
            e.color = image->Color();
            if (const auto& sprite = image->GetSprite()) {
                e.color *= glm::vec4(sprite->color.r, sprite->color.g, sprite->color.b, sprite->color.a);
                e.text = &sprite->name;
                // Twelve canvas units, but at most 30% of the height: at scale 1 a swatch 20
                // pixels high gets 6, one 100 high gets 12.
                e.fontSize = std::min(12.f * scale * zoom.factor.y, (max.y - min.y) * 0.3f);
            }
            e.color.a *= alpha;
            if (image->Filled()) e.fill = image->FillAmount();
            if (buttonLive) e.pressable = button->AcceptsPress();
            elements.push_back(e);
        }
        if (const auto* slider = object.GetComponent<engine::Slider>(); slider && slider->IsActiveAndEnabled()) {
            UiElement e{UiShape::Bar, min, max};
            // The colours repeat after the third sibling, so indices 0 and 3 look alike.
            e.color = kBarColours[static_cast<size_t>(object.SiblingIndex()) % std::size(kBarColours)];
            e.color.a *= alpha;
            e.fill = slider->NormalizedValue();
            elements.push_back(e);
        }
        if (const auto* toggle = object.GetComponent<engine::Toggle>(); toggle && toggle->IsActiveAndEnabled()) {
            UiElement e{UiShape::Toggle, min, max};
            e.color = {1.f, 1.f, 1.f, alpha};
            e.on = toggle->IsOn();
            e.pressable = toggle->AcceptsPress();
            elements.push_back(e);
        }
        if (const auto* text = object.GetComponent<engine::Text>(); text && text->IsActiveAndEnabled() && !text->GetText().empty()) {
            UiElement e{UiShape::Text, min, max};
            e.color = text->Color();
            e.color.a *= alpha;
            e.text = &text->GetText();
            e.fontSize = static_cast<float>(text->FontSize()) * scale * zoom.factor.y;
            e.alignment = text->Alignment();
            e.wrap = text->Wraps();
            elements.push_back(e);
        }
        // The clip stamped here is the one from above. A scroll view's own window is set further
        // down, so it cuts its children and not its own background. Shade touches the colour and
        // leaves alpha alone.
        for (size_t i = first; i < elements.size(); ++i) {
            elements[i].color = glm::vec4(glm::vec3(elements[i].color) * shade, elements[i].color.a);
            elements[i].clipped = clip.on;
            elements[i].clipMin = clip.min;
            elements[i].clipMax = clip.max;
            elements[i].object = &object;
            elements[i].angle = angle;
        }
        // A button scrolled out of its view cannot be clicked.
        if (catchesClicks && engine::CanvasGroup::AllowsRaycasts(object) && (!clip.on || (min.y < clip.max.y && max.y > clip.min.y)))
            targets.push_back({min, max, buttonLive ? button : OwningButton(object)});
        if (auto* scroll = object.GetComponent<engine::ScrollRect>(); scroll && scroll->IsActiveAndEnabled()) {
            if (const engine::RectTransform* content = scroll->Content()) {
                // What lies beyond the view; the content moves up by the scrolled share of it.
                const float beyond = std::max(0.f, content->RectOnCanvas(canvasSize).size.y - r.size.y);
                // Position 1 is the top and 0 the end. Content 1000 tall in a view of 400 leaves
                // 600 beyond; at position 0.25 it moves up by 450.
                const float shift = scroll->Vertical() ? (1.f - scroll->VerticalNormalizedPosition()) * beyond : 0.f;
                zoom.offset += zoom.linear * glm::vec2(0.f, shift);
                // Inside another scroll view the two windows are intersected, so an inner view
                // cannot draw outside the outer one.
                clip = {true, clip.on ? glm::max(min, clip.min) : min, clip.on ? glm::min(max, clip.max) : max};
                ownScroller = scrollers.size();
                scrollers.push_back({min, max, *scroll, beyond * scale * zoom.factor.y, 0});
            }
        }
    }
    for (const auto& child : object.Children()) Walk(*child, scale, canvasSize, zoom, clip, shade);
    // Targets added from here on lie outside this branch and above it; ScrollAt asks those alone
    // whether they cover the view.
    if (ownScroller != kNoScroller) scrollers[ownScroller].targetsEnd = targets.size();
}

bool UiView::ScrollAt(glm::vec2 point, float pixels) const {
    // An inner scroll view was added after the one around it, so going backwards finds the inner
    // one first.
    for (auto it = scrollers.rbegin(); it != scrollers.rend(); ++it) {
        if (point.x < it->min.x || point.y < it->min.y || point.x > it->max.x || point.y > it->max.y) continue;
        // With targetsEnd 5 and 7 targets, just 5 and 6 are tested; the view's own buttons do not
        // block it. A covered view ends the search, and none beneath it is tried.
        for (size_t above = it->targetsEnd; above < targets.size(); ++above)
            if (Covers(targets[above].min, targets[above].max, point)) return false;
        engine::ScrollRect* view = it->view.Get();
        if (!view) return false;
        // Guards the division when the content fits its view; such a view still takes the scroll.
        // With a range of 600, scrolling 60 pixels lowers the position by 0.1.
        if (it->rangePixels > 0.f)
            view->SetVerticalNormalizedPosition(view->VerticalNormalizedPosition() - pixels / it->rangePixels);
        return true;
    }
    return false;
}

bool UiView::Reachable(size_t index) const {
    const Target& target = targets[index];
    const glm::vec2 middle = (target.min + target.max) * 0.5f;
    // Only the middle counts, so a button covered at its edges is still reachable. A target above
    // that leads to the same button, such as an image inside it, does not hide it.
    for (size_t above = index + 1; above < targets.size(); ++above)
        if (Covers(targets[above].min, targets[above].max, middle) && targets[above].button != target.button) return false;
    return true;
}

engine::Button* UiView::TopReachable(auto&& test) const {
    // Counts down without the unsigned index passing zero. Targets without a button are skipped as
    // answers, yet still hide others in Reachable.
    for (size_t i = targets.size(); i-- > 0;)
        if (targets[i].button && test(*targets[i].button) && Reachable(i)) return targets[i].button;
    return nullptr;
}

engine::Button* UiView::TopButtonWhere(bool (*test)(const engine::Button&)) const { return TopReachable(test); }

namespace {

// "Close" names any object called so; "FreeSkinPanel/Close" only one whose parent is called
// "FreeSkinPanel", and so on up.
bool CalledBy(const engine::SceneObject& object, std::string_view name) {
    const size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return object.Name() == name;
    // "FreeSkinPanel/Close" splits at 13: the object must be "Close" and its direct parent
    // "FreeSkinPanel". A root fails while a part of the path remains.
    return object.Name() == name.substr(slash + 1) && object.Parent() && CalledBy(*object.Parent(), name.substr(0, slash));
}

} // namespace

engine::Button* UiView::TopButtonNamed(std::string_view name) const {
    return TopReachable([name](const engine::Button& b) { return CalledBy(b.GetObject(), name); });
}

engine::Button* UiView::ButtonAt(glm::vec2 point) const {
    // The first hit decides even when its button is null, so a click never falls through a panel.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
        if (Covers(it->min, it->max, point)) return it->button;
    return nullptr;
}

void UiView::CollectText(std::string& out) const {
    // Appends with no separator and keeps repeats; sprite names are included, as labelled swatches
    // carry them as text.
    for (const UiElement& e : elements)
        if (e.text) out += *e.text;
}

} // namespace desktop
