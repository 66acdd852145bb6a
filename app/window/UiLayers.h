// UiLayers: which of a frame's UI elements must really be drawn. A plain layer over the whole
// window (a panel's dimmed ground, a results board) only tints what lies beneath it, so instead
// of filling every pixel once more it is folded into the colours of what was drawn before it —
// software GL pays for each full-window fill — and nothing under an opaque one is drawn at all.
#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace desktop {

struct UiElement;

// What layers over a colour do to it: colour * keep + add, per channel (0..1).
struct Veil {
    glm::vec3 add{0.f};
    float keep = 1.f;

    // This veil and then `above` over it, as one.
    [[nodiscard]] Veil Then(const Veil& above) const { return {add * above.keep + above.add, keep * above.keep}; }
    [[nodiscard]] glm::vec3 Over(glm::vec3 colour) const { return colour * keep + add; }
    [[nodiscard]] bool Hides() const { return keep <= 0.f; }
    [[nodiscard]] bool Clear() const { return keep >= 1.f && add == glm::vec3(0.f); }
};

// A rectangle of the window (pixels, origin top left) that the UI pass paints opaque.
struct UiCover {
    glm::vec2 min, max;
    size_t element = 0;   // the one painting it, by its place in the frame's elements
};

class UiLayers {
public:
    // Planning: reads the elements as gathered for a window of this size.
    void Plan(const std::vector<UiElement>& elements, int width, int height);

    // The first element worth drawing: everything before it lies under an opaque layer.
    [[nodiscard]] size_t FirstDrawn() const { return first; }
    // Whether element i is a layer folded into what lies beneath it rather than drawn.
    [[nodiscard]] bool Folded(size_t i) const { return i < folded.size() && folded[i]; }
    // Element i's own veil, when folded.
    [[nodiscard]] const Veil& VeilOf(size_t i) const { return veils[i]; }
    // What every folded layer together does to the 3D picture (hides it when one is opaque).
    [[nodiscard]] const Veil& SceneVeil() const { return scene; }
    // Where the elements drawn paint opaque, whatever lies beneath: plain panels and the middles
    // of buttons' faces, a pixel in from their edges. The 3D pass need not shade a pixel there.
    [[nodiscard]] const std::vector<UiCover>& Covers() const { return covers; }
    // Whether element i, drawn within min..max (window pixels), lies wholly under an opaque
    // shape drawn after it, so that none of its pixels would show.
    [[nodiscard]] bool Buried(size_t i, glm::vec2 min, glm::vec2 max) const;

    // A plain rectangle of one colour over the whole window, drawn with nothing of its own.
    static bool IsWindowLayer(const UiElement& e, int width, int height);

private:
    size_t first = 0;
    std::vector<bool> folded;
    std::vector<Veil> veils;   // per element; the identity for those not folded
    std::vector<UiCover> covers;
    Veil scene;
};

} // namespace desktop
