// UiView: what the UI pass draws this frame, read from the engine's UI controls under active
// canvases — rectangles, bars, toggles and texts in window pixels (origin top left), in the
// order they stack, a held button sunk and darkened — and which button a click at a point would reach.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace engine {
class Engine;
class SceneObject;
class Button;
class Canvas;
class ScrollRect;
} // namespace engine

namespace desktop {

enum class UiShape { Panel, Button, Bar, Toggle, Text };

struct UiElement {
    UiShape shape;
    glm::vec2 min, max;                   // window pixels, top left to bottom right, before the turn
    float angle = 0.f;                    // radians counter-clockwise on screen about the middle (a turning wheel)
    glm::vec4 color{1.f};                 // rgba, canvas-group alpha already in a
    float fill = 1.f;                     // bars, filled images: the drawn share from the left
    bool on = false;                      // toggles
    bool pressable = true;                // buttons: greyed when false
    const std::string* text = nullptr;    // texts and labelled swatches; valid until the next frame
    float fontSize = 0.f;                 // window pixels per line
    engine::TextAlignment alignment = engine::TextAlignment::UpperLeft;
    bool wrap = false;                    // texts: lines break at the element's width
    bool clipped = false;                 // drawn only inside clipMin..clipMax (a scroll view's window)
    glm::vec2 clipMin{0.f}, clipMax{0.f};
    const engine::SceneObject* object = nullptr;   // the control it was read from; valid until the next frame
};

class UiView {
public:
    // Gathering: refills the list (keeping its storage) for a window of this size.
    void Gather(engine::Engine& engine, int width, int height);
    [[nodiscard]] const std::vector<UiElement>& Elements() const { return elements; }

    // Clicks: the button a click at a window point (origin top left) reaches, as last gathered:
    // the one under the topmost image or button there, or none when that image belongs to no
    // button (a panel, or the dimmed layer behind one).
    [[nodiscard]] engine::Button* ButtonAt(glm::vec2 point) const;
    // The topmost clickable button whose object has this name, as last gathered; a button
    // hidden under a panel counts as not there. "Panel/Close" asks the parent's name too.
    [[nodiscard]] engine::Button* TopButtonNamed(std::string_view name) const;
    // The topmost clickable button that passes the test, as last gathered, with the same rule.
    [[nodiscard]] engine::Button* TopButtonWhere(bool (*test)(const engine::Button&)) const;

    // Scrolling: moves the topmost scroll view under a window point by that many window pixels
    // of its content (positive: towards its end). A view that something drawn over it covers at
    // that point (an ad, a pop-up) is not moved, as it would take no click there either. Returns
    // whether there was one to move.
    bool ScrollAt(glm::vec2 point, float pixels) const;

    // The texts of the last gather, for the font's glyphs.
    void CollectText(std::string& out) const;

private:
    struct Target {
        glm::vec2 min, max;
        engine::Button* button;   // none: it only stops clicks; valid until the next frame
    };
    struct Scroller {
        glm::vec2 min, max;
        engine::Handle<engine::ScrollRect> view;
        float rangePixels;        // window pixels of content beyond the view
        size_t targetsEnd;        // the click targets gathered up to the end of the view's own branch
    };
    struct Clip {
        bool on = false;
        glm::vec2 min{0.f}, max{0.f};   // window pixels
    };
    // How the scales and turns of the objects above map canvas points: offset + linear * point.
    // A control scaled up or down (a panel popping in) grows about its pivot, a control turned
    // about its z axis (the prize wheel) turns about it, and so does all it holds.
    struct Zoom {
        glm::mat2 linear{1.f};
        glm::vec2 offset{0.f};
        glm::vec2 factor{1.f};   // the scales alone, multiplied down the tree: nothing or less hides
        [[nodiscard]] glm::vec2 Apply(glm::vec2 p) const { return offset + linear * p; }
    };
    // shade: what the colours of a held button's branch are multiplied by (1 elsewhere).
    void Walk(const engine::SceneObject& object, float scale, glm::vec2 canvasSize, Zoom zoom, Clip clip, float shade);
    // Whether a click on the middle of target i reaches it rather than something stacked above.
    [[nodiscard]] bool Reachable(size_t index) const;
    [[nodiscard]] engine::Button* TopReachable(auto&& test) const;

    int windowHeight = 0;
    std::vector<UiElement> elements;
    std::vector<Target> targets;
    std::vector<Scroller> scrollers;
    std::vector<const engine::Canvas*> canvases;
};

} // namespace desktop
