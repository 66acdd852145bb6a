// FaceCulling: which sides of a shape's triangles the 3D pass lets reach the pixels. Software GL
// rasterises and depth-tests every face it is handed, and without culling a closed shape hands it
// its far side too, as many pixels as its near side; some of them drawn before the near faces and
// so shaded in full only to be covered.
#pragma once

#include <glm/mat4x4.hpp>

#include "engine/render/MeshRenderer.h"

namespace desktop {

enum class Sides {
    Outside,          // a closed shape: only the faces turned to the eye
    OutsideMirrored,  // the same through a matrix that mirrors it, which turns its winding round
    Both,             // a flat patch, seen from either side
};

// The unit shapes wind each face anticlockwise seen from outside; the window's projection is
// left-handed, which shows those faces clockwise on the screen.
inline constexpr bool kOutsideIsClockwise = true;

[[nodiscard]] Sides SidesOf(engine::MeshKind mesh, const glm::mat4& model);

// Whether a triangle at these clip-space corners is drawn when its shape is drawn with these
// sides: the rule the GL state below sets, worked out by hand for checks.
[[nodiscard]] bool Drawn(Sides sides, const glm::vec4& a, const glm::vec4& b, const glm::vec4& c);

// The GL state for drawing shapes with given sides, changed only when it must be.
class CullState {
public:
    void Begin();                 // culling on, nothing mirrored
    void Set(Sides sides);
    void End();                   // back to GL's defaults, as the UI pass expects them

private:
    bool culling = false, mirrored = false;
};

} // namespace desktop
