// MeshRenderer: a simple solid shape, enough for a low-poly course (ground, fences, hurdles, coins).
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// A cylinder and a plane stand on local y; a taper is a box whose top (+y) face is narrower.
enum class MeshKind { Box, Cylinder, Sphere, Plane, Taper };

class MeshRenderer final : public Renderer {
public:
    [[nodiscard]] MeshKind Mesh() const { return mesh; }
    void SetMesh(MeshKind value) { mesh = value; }

private:
    MeshKind mesh = MeshKind::Box;
};

} // namespace engine
