// MeshLibrary: the unit shapes every renderer is drawn from — box, cylinder, sphere, plane, taper, cone and gem,
// centred on the origin and one unit across — in one vertex buffer on the GPU.
#pragma once

#include <array>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace desktop {

struct MeshVertex {
    float position[3];
    float normal[3];
};

struct MeshRange {
    int first = 0;   // vertex index
    int count = 0;   // vertices, as triangles
};

class MeshLibrary {
public:
    MeshLibrary() = default;
    ~MeshLibrary();
    MeshLibrary(const MeshLibrary&) = delete;
    MeshLibrary& operator=(const MeshLibrary&) = delete;

    // Life
    void Load();
    void Unload();

    // Drawing: binds once, then draws any number of shapes.
    void Bind() const;
    void Draw(engine::MeshKind kind) const;
    void DrawBlob() const;

    // The triangles themselves, for the loader and for checks.
    [[nodiscard]] static std::vector<MeshVertex> Build(engine::MeshKind kind);
    // A flat many-sided patch in the plane's place just round the circle its square holds: a
    // ground shadow fades out inside that circle, and the square's corners would only blend nothing.
    [[nodiscard]] static std::vector<MeshVertex> BuildBlob();

private:
    unsigned vao = 0, vbo = 0;
    std::array<MeshRange, engine::kMeshKindCount> ranges{};   // by engine::MeshKind
    MeshRange blob;
};

} // namespace desktop
