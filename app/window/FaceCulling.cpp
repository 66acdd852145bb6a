/*
 * Chooses which faces of a shape to draw from its mesh and matrix, and has GL cull the rest.
 * CullState remembers what it last told GL, so Begin comes before the first Set and End after the
 * last.
 */
#include "app/window/FaceCulling.h"

#include <glm/glm.hpp>

#include "app/window/Gl.h"

namespace desktop {

Sides SidesOf(engine::MeshKind mesh, const glm::mat4& model) {
    if (mesh == engine::MeshKind::Plane) return Sides::Both;
    // A negative determinant means the matrix mirrors: a scale of (-1, 1, 1) gives -1.
    return glm::determinant(glm::mat3(model)) < 0.f ? Sides::OutsideMirrored : Sides::Outside;
}

bool Drawn(Sides sides, const glm::vec4& a, const glm::vec4& b, const glm::vec4& c) {
    if (sides == Sides::Both) return true;
    // The signed area on the screen (window y up): positive is anticlockwise.
    const glm::vec2 p = glm::vec2(a) / a.w, q = glm::vec2(b) / b.w, r = glm::vec2(c) / c.w;
    const float area = (q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y);
    const bool clockwise = area < 0.f;
    // Outside keeps clockwise triangles (true != false), OutsideMirrored the others (true !=
    // true).
    return clockwise == (kOutsideIsClockwise != (sides == Sides::OutsideMirrored));
}

void CullState::Begin() {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(kOutsideIsClockwise ? GL_CW : GL_CCW);
    culling = true;
    mirrored = false;
}

void CullState::Set(Sides sides) {
    const bool cull = sides != Sides::Both;
    if (cull != culling) {
        if (cull) glEnable(GL_CULL_FACE);
        else glDisable(GL_CULL_FACE);
        culling = cull;
    }
    const bool mirror = sides == Sides::OutsideMirrored;
    // Winding has no effect while culling is off, so it stays put and mirrored still matches GL.
    if (cull && mirror != mirrored) {
        glFrontFace(kOutsideIsClockwise != mirror ? GL_CW : GL_CCW);
        mirrored = mirror;
    }
}

void CullState::End() {
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    culling = mirrored = false;
}

} // namespace desktop
