/*
 * Turns shape kinds into plain triangle lists on the CPU, packs them end to end into one static
 * vertex buffer and draws a shape by its slice of that buffer. The small helpers stack up: Quad
 * splits into Flat, Flat works out a normal and passes it to Triangle, which appends the vertices.
 * Build and BuildBlob use them without touching GL; Load runs both, notes where each mesh starts
 * and uploads the whole. Draw and DrawBlob only read those noted ranges, so Load must come first
 * and Bind must have made the vertex array current.
 */
#include "app/window/MeshLibrary.h"

#include <cmath>
#include <cstddef>
#include <iterator>

#include <glm/glm.hpp>

#include "app/window/Gl.h"

namespace desktop {

using engine::MeshKind;

namespace {

constexpr int kRoundSides = 20;   // segments round a cylinder or a sphere's waist
constexpr int kSphereRings = 10;  // bands from pole to pole
constexpr float kTaperTop = 0.6f;  // a taper's top face, as a share of its bottom face
constexpr int kConeSides = 7;      // few, so each face catches the light on its own: the low-poly look
constexpr int kBlobSides = 16;     // enough that the corners left out are most of the square's
// Load walks this list to fill the ranges, so each kind belongs here once: one left out would keep
// a zero range and draw nothing. The order only decides where each mesh sits in the buffer.
constexpr MeshKind kKinds[] = {MeshKind::Box, MeshKind::Cylinder, MeshKind::Sphere, MeshKind::Plane,
                               MeshKind::Taper, MeshKind::Cone, MeshKind::Gem};
static_assert(std::size(kKinds) == engine::kMeshKindCount);

// Corners are not shared through an index buffer: each triangle carries its own three vertices, so
// one position can have a different normal on each face.
void Triangle(std::vector<MeshVertex>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 na, glm::vec3 nb, glm::vec3 nc) {
    out.push_back({{a.x, a.y, a.z}, {na.x, na.y, na.z}});
    out.push_back({{b.x, b.y, b.z}, {nb.x, nb.y, nb.z}});
    out.push_back({{c.x, c.y, c.z}, {nc.x, nc.y, nc.z}});
}

// The normal follows the winding: the corners must run counter-clockwise as seen from outside, or
// the face is lit as if it looked inward. The triangle needs some area, since a zero cross product
// cannot be normalised.
void Flat(std::vector<MeshVertex>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    Triangle(out, a, b, c, n, n, n);
}

// Cut along the a-c diagonal, so the corners must go round the edge in order, and lie in one plane
// for both halves to get the same normal.
void Quad(std::vector<MeshVertex>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    Flat(out, a, b, c);
    Flat(out, a, c, d);
}

// Eight corners, bottom four then top four, each face wound the same way round.
void Hexahedron(std::vector<MeshVertex>& out, const glm::vec3 (&p)[8]) {
    Quad(out, p[0], p[3], p[2], p[1]);   // -z
    Quad(out, p[5], p[6], p[7], p[4]);   // +z
    Quad(out, p[4], p[7], p[3], p[0]);   // -x
    Quad(out, p[1], p[2], p[6], p[5]);   // +x
    Quad(out, p[3], p[7], p[6], p[2]);   // +y
    Quad(out, p[4], p[0], p[1], p[5]);   // -y
}

// Angles start at +x and turn towards +z, which settles the corner order of every round shape
// below.
glm::vec3 Round(float angle, float radius, float y) { return {radius * std::cos(angle), y, radius * std::sin(angle)}; }

// The twenty faces of an icosahedron, its corners half a unit from the centre.
void Icosahedron(std::vector<MeshVertex>& out) {
    const float g = 1.618034f;   // the golden ratio places the twelve corners
    const glm::vec3 c[12] = {{-1, g, 0}, {1, g, 0}, {-1, -g, 0}, {1, -g, 0}, {0, -1, g}, {0, 1, g},
                             {0, -1, -g}, {0, 1, -g}, {g, 0, -1}, {g, 0, 1}, {-g, 0, -1}, {-g, 0, 1}};
    constexpr int faces[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                                  {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                                  {3, 8, 9},  {4, 9, 5},  {2, 4, 11},  {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    // The table's corners may run either way round: a + b + d points from the centre through the
    // face, and its sign against the cross product decides whether two corners are swapped.
    for (const auto& f : faces) {
        const glm::vec3 a = glm::normalize(c[f[0]]) * 0.5f, b = glm::normalize(c[f[1]]) * 0.5f, d = glm::normalize(c[f[2]]) * 0.5f;
        // Wound so that each face's normal points away from the centre.
        if (glm::dot(glm::cross(b - a, d - a), a + b + d) > 0.f) Flat(out, a, b, d);
        else Flat(out, a, d, b);
    }
}

} // namespace

// A kind matching no case gives an empty list, which Load would store as a range of no vertices.
std::vector<MeshVertex> MeshLibrary::Build(MeshKind kind) {
    std::vector<MeshVertex> v;
    const float h = 0.5f;
    switch (kind) {
        case MeshKind::Box: {
            // The faces stay square to the axes because the scene's lit shader picks a box face's
            // two in-plane axes from its normal to darken the rim.
            const glm::vec3 p[8] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                                    {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
            Hexahedron(v, p);
            break;
        }
        case MeshKind::Taper: {
            // 0.5 * 0.6 = 0.3, so the top face is 0.6 across over a base of 1; the corner order is
            // the box's, so Hexahedron serves both.
            const float t = h * kTaperTop;
            const glm::vec3 p[8] = {{-h, -h, -h}, {h, -h, -h}, {t, h, -t}, {-t, h, -t},
                                    {-h, -h, h},  {h, -h, h},  {t, h, t},  {-t, h, t}};
            Hexahedron(v, p);
            break;
        }
        case MeshKind::Cylinder:
            // Each step adds a side quad and a wedge of both caps, 12 vertices, 240 in all. The
            // side takes radial normals at its corners so that light runs smoothly round it, while
            // Flat gives the caps a hard edge.
            for (int i = 0; i < kRoundSides; ++i) {
                const float a0 = 6.2831853f * static_cast<float>(i) / kRoundSides;
                const float a1 = 6.2831853f * static_cast<float>(i + 1) / kRoundSides;
                const glm::vec3 b0 = Round(a0, h, -h), b1 = Round(a1, h, -h), t0 = Round(a0, h, h), t1 = Round(a1, h, h);
                const glm::vec3 n0 = Round(a0, 1.f, 0.f), n1 = Round(a1, 1.f, 0.f);
                Triangle(v, b0, t0, t1, n0, n0, n1);
                Triangle(v, b0, t1, b1, n0, n1, n1);
                Flat(v, {0.f, h, 0.f}, t1, t0);
                Flat(v, {0.f, -h, 0.f}, b0, b1);
            }
            break;
        case MeshKind::Sphere:
            for (int r = 0; r < kSphereRings; ++r) {
                // Latitude runs from -pi/2 at the bottom pole to +pi/2 at the top.
                const float p0 = 3.1415927f * static_cast<float>(r) / kSphereRings - 1.5707964f;
                const float p1 = 3.1415927f * static_cast<float>(r + 1) / kSphereRings - 1.5707964f;
                for (int i = 0; i < kRoundSides; ++i) {
                    const float a0 = 6.2831853f * static_cast<float>(i) / kRoundSides;
                    const float a1 = 6.2831853f * static_cast<float>(i + 1) / kRoundSides;
                    auto at = [&](float a, float p) { return Round(a, std::cos(p), std::sin(p)); };
                    // These points lie on the unit sphere, so each is its own normal and is scaled
                    // by h only for the position. At a pole two of the four meet and one triangle
                    // shrinks to nothing; passing normals to Triangle avoids Flat's division by
                    // that missing area.
                    const glm::vec3 q[4] = {at(a0, p0), at(a0, p1), at(a1, p1), at(a1, p0)};
                    Triangle(v, q[0] * h, q[1] * h, q[2] * h, q[0], q[1], q[2]);
                    Triangle(v, q[0] * h, q[2] * h, q[3] * h, q[0], q[2], q[3]);
                }
            }
            break;
        case MeshKind::Plane:
            // Wound to face +y only, with no underside.
            Quad(v, {-h, 0.f, -h}, {-h, 0.f, h}, {h, 0.f, h}, {h, 0.f, -h});
            break;
        case MeshKind::Cone:
            for (int i = 0; i < kConeSides; ++i) {
                const float a0 = 6.2831853f * static_cast<float>(i) / kConeSides;
                const float a1 = 6.2831853f * static_cast<float>(i + 1) / kConeSides;
                const glm::vec3 b0 = Round(a0, h, -h), b1 = Round(a1, h, -h);
                // Flat rather than radial normals, so each side is one even facet.
                Flat(v, b0, {0.f, h, 0.f}, b1);
                Flat(v, {0.f, -h, 0.f}, b0, b1);
            }
            break;
        case MeshKind::Gem:
            Icosahedron(v);
            break;
    }
    return v;
}

std::vector<MeshVertex> MeshLibrary::BuildBlob() {
    std::vector<MeshVertex> v;
    // Its sides touch the circle from outside, so every point of the circle is covered.
    const float reach = 0.5f / std::cos(3.1415927f / kBlobSides);
    const glm::vec3 up{0.f, 1.f, 0.f};
    for (int i = 0; i < kBlobSides; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / kBlobSides;
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / kBlobSides;
        // The later angle comes first so that the patch winds upwards, matching its normal.
        Triangle(v, {0.f, 0.f, 0.f}, Round(a1, reach, 0.f), Round(a0, reach, 0.f), up, up, up);
    }
    return v;
}

MeshLibrary::~MeshLibrary() { Unload(); }

// Needs a current GL context. Call Unload before loading again, because the new buffer and array
// names overwrite the old ones.
void MeshLibrary::Load() {
    std::vector<MeshVertex> all;
    for (MeshKind kind : kKinds) {
        const std::vector<MeshVertex> mesh = Build(kind);
        // The start is taken before the mesh is appended. The box's 36 vertices give {0, 36}, so
        // the cylinder after it gets {36, 240}.
        ranges[static_cast<size_t>(kind)] = {static_cast<int>(all.size()), static_cast<int>(mesh.size())};
        all.insert(all.end(), mesh.begin(), mesh.end());
    }
    const std::vector<MeshVertex> blobMesh = BuildBlob();
    blob = {static_cast<int>(all.size()), static_cast<int>(blobMesh.size())};
    all.insert(all.end(), blobMesh.begin(), blobMesh.end());
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(MeshVertex)), all.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The vertex array remembers the buffer bound at this moment, which is why vbo must be bound
    // first and why Bind later needs the array alone. Locations 0 and 1 match the position and
    // normal inputs of the scene's shaders.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glBindVertexArray(0);
}

// Zeroing the names makes a second call do nothing, so the destructor may follow an explicit
// Unload. While names are held, the GL context must still be current.
void MeshLibrary::Unload() {
    if (vbo) glDeleteBuffers(1, &vbo);
    if (vao) glDeleteVertexArrays(1, &vao);
    vbo = vao = 0;
}

void MeshLibrary::Bind() const { glBindVertexArray(vao); }

// Draws from whichever vertex array is bound, so Bind again after a pass that binds another, as
// the sky pass does.
void MeshLibrary::Draw(MeshKind kind) const {
    const MeshRange& r = ranges[static_cast<size_t>(kind)];
    glDrawArrays(GL_TRIANGLES, r.first, r.count);
}

void MeshLibrary::DrawBlob() const { glDrawArrays(GL_TRIANGLES, blob.first, blob.count); }

} // namespace desktop
