// MeshRenderer: a simple solid shape, enough for a low-poly course (ground, fences, hurdles, coins).
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// A cylinder and a plane stand on local y; a taper is a box whose top (+y) face is narrower; a
// cone points up local y; a gem is a faceted ball (twenty flat faces), for low-poly crowns and rocks.
enum class MeshKind { Box, Cylinder, Sphere, Plane, Taper, Cone, Gem };
inline constexpr int kMeshKindCount = 7;

class MeshRenderer final : public Renderer {
public:
    [[nodiscard]] MeshKind Mesh() const { return mesh; }
    void SetMesh(MeshKind value) { mesh = value; }

private:
    MeshKind mesh = MeshKind::Box;
};

} // namespace engine
