/*
 * Draws batches of fixed shapes from GPU buffers that are cut into chunks, skipping the chunks
 * outside the view. DrawFront does the upkeep first: DropGone frees copies whose shapes have
 * expired, then Upload bakes each batch that Find does not know into triangles sorted by chunk.
 * Both passes end in Draw, which picks front or backdrop chunks from the same copies. DrawBackdrop
 * and GroundFillsView only read those copies, so a new batch stays invisible to them until
 * DrawFront has run.
 */
#include "app/window/SceneryBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/window/FaceCulling.h"
#include "app/window/Gl.h"
#include "app/window/MeshLibrary.h"
#include "app/window/SceneView.h"

namespace desktop {

namespace {

// Light and haze per corner, veil and all, so that each pixel only takes its colour: software GL
// pays for every instruction of the fragment shader once per pixel, and the ground fills most of
// the picture. Haze per corner is close enough on ground sheets no larger than a chunk of it.
// Only what GLSL 3.30 and GLSL ES 3.00 share.
const char* kBatchVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec2 uFog;
uniform vec3 uHaze;
uniform vec4 uVeil;
out vec3 vColour;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(uModel) * aNormal);
    float sun = max(dot(n, -uSunDirection), 0.0);
    float sky = 0.85 + 0.25 * n.y;
    vec3 lit = aColour.rgb * (uAmbient * sky + uSunColor * sun * 0.75);
    float fog = smoothstep(uFog.x, uFog.y, distance(world.xyz, uEye)) * aColour.a;
    vColour = mix(lit, uHaze, fog) * uVeil.a + uVeil.rgb;
    gl_Position = uViewProjection * world;
}
)";

const char* kBatchFragment = R"(#version 330 core
in vec3 vColour;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColour, 1.0);
}
)";

// The batch is drawn with only its outsides, so each triangle lands wound as an unmirrored
// shape's outside is; a flat patch lands twice, once each way round, lit alike from both sides.
void AddShape(std::vector<BatchVertex>& out, const engine::BatchShape& shape, const std::vector<MeshVertex>& mesh) {
    // The inverse transpose keeps normals square to their surface when a shape is scaled unevenly;
    // the model matrix alone would tilt them on slanted faces.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(shape.model));
    // Travels in the colour's alpha, where the vertex shader multiplies the fog by it: 0 keeps the
    // lit colour at any distance.
    const float haze = shape.hazeFree ? 0.f : 1.f;
    const Sides sides = SidesOf(shape.mesh, shape.model);
    auto add = [&](const MeshVertex& v) {
        const glm::vec3 p = glm::vec3(shape.model * glm::vec4(v.position[0], v.position[1], v.position[2], 1.f));
        const glm::vec3 n = glm::normalize(normalMatrix * glm::vec3(v.normal[0], v.normal[1], v.normal[2]));
        out.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {shape.color.r, shape.color.g, shape.color.b, haze}});
    };
    for (size_t i = 0; i + 2 < mesh.size(); i += 3) {
        // Corners 0, 1, 2 go out in mesh order unless the shape is mirrored, and the next line
        // sends 0, 2, 1, which reverses the winding. A shape that is neither Outside nor
        // OutsideMirrored passes both tests and gets six vertices per triangle.
        if (sides != Sides::OutsideMirrored) add(mesh[i]), add(mesh[i + 1]), add(mesh[i + 2]);
        if (sides != Sides::Outside) add(mesh[i]), add(mesh[i + 2]), add(mesh[i + 1]);
    }
}

} // namespace

// A point is inside when -w <= x <= w in clip space, and likewise for y and z, so each side
// becomes a plane whose dot product with the point is not negative. The planes are not normalised,
// because only the sign is used.
ViewVolume::ViewVolume(const glm::mat4& m) {
    // Each side of the clip volume, read from the matrix's rows: w plus or minus x, y and z.
    const glm::vec4 row[4] = {{m[0][0], m[1][0], m[2][0], m[3][0]}, {m[0][1], m[1][1], m[2][1], m[3][1]},
                              {m[0][2], m[1][2], m[2][2], m[3][2]}, {m[0][3], m[1][3], m[2][3], m[3][3]}};
    for (int i = 0; i < 3; ++i) {
        planes[2 * i] = row[3] + row[i];
        planes[2 * i + 1] = row[3] - row[i];
    }
}

bool ViewVolume::Holds(const glm::vec3& low, const glm::vec3& high) const {
    for (const glm::vec4& p : planes) {
        // The box's corner furthest along the side's inward normal.
        const glm::vec3 far{p.x >= 0.f ? high.x : low.x, p.y >= 0.f ? high.y : low.y, p.z >= 0.f ? high.z : low.z};
        // If even this corner is behind the plane, the whole box is. With an identity matrix the
        // first plane is (1, 0, 0, 1), so a box whose high.x is -2 gives -1 and is rejected.
        if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < 0.f) return false;
    }
    // Not proof of being seen: a box near a corner of the volume can pass all six tests while
    // outside it, which costs a needless draw but loses nothing from the picture.
    return true;
}

// If copies remain, the GL context must still be current here, since their buffers are deleted.
SceneryBatch::~SceneryBatch() { Unload(); }

bool SceneryBatch::Load(std::string& error) { return program.Build(kBatchVertex, kBatchFragment, error); }

void SceneryBatch::Unload() {
    for (Copy& c : copies) {
        if (c.vbo) glDeleteBuffers(1, &c.vbo);
        if (c.vao) glDeleteVertexArrays(1, &c.vao);
    }
    copies.clear();
    program.Release();
}

// Works without OpenGL. Shapes of one chunk end up next to each other in the vertex list, so a
// chunk is just a first vertex and a count.
BakedBatch SceneryBatch::Bake(const engine::BatchShapes& shapes) {
    std::vector<MeshVertex> meshes[engine::kMeshKindCount];
    for (int k = 0; k < engine::kMeshKindCount; ++k) meshes[k] = MeshLibrary::Build(static_cast<engine::MeshKind>(k));
    // Shapes sorted into chunks by where they stand, front before backdrop.
    struct Placed {
        bool backdrop;
        int x, z;
        size_t index;
        // False sorts before true, which puts the front chunks first. The index comes last so that
        // shapes sharing a cell keep their given order, which std::sort alone does not promise.
        bool operator<(const Placed& o) const { return std::tie(backdrop, x, z, index) < std::tie(o.backdrop, o.x, o.z, o.index); }
    };
    std::vector<Placed> order;
    order.reserve(shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i) {
        const glm::vec3 at(shapes[i].model[3]);
        const float size = shapes[i].backdrop ? kBackdropChunk : kFrontChunk;
        // Floor rather than a bare cast, which rounds towards zero: with cells of 6, x = -1 falls
        // in cell -1 and x = 1 in cell 0, where a cast would put both in 0.
        order.push_back({shapes[i].backdrop, static_cast<int>(std::floor(at.x / size)), static_cast<int>(std::floor(at.z / size)), i});
    }
    std::sort(order.begin(), order.end());
    BakedBatch baked;
    for (size_t i = 0; i < order.size(); ++i) {
        const Placed& p = order[i];
        const bool opens = i == 0 || p.backdrop != order[i - 1].backdrop || p.x != order[i - 1].x || p.z != order[i - 1].z;
        const size_t from = baked.vertices.size();
        AddShape(baked.vertices, shapes[p.index], meshes[static_cast<size_t>(shapes[p.index].mesh)]);
        // The box starts at the shape's first vertex, not at the origin, which would stretch it.
        // This relies on every mesh giving at least one triangle.
        if (opens) {
            const glm::vec3 first(baked.vertices[from].position[0], baked.vertices[from].position[1], baked.vertices[from].position[2]);
            baked.chunks.push_back({static_cast<int>(from), 0, first, first, p.backdrop});
        }
        BatchChunk& chunk = baked.chunks.back();
        // The box is measured from the vertices because a shape is filed by its origin alone and
        // may reach well past its cell.
        for (size_t v = from; v < baked.vertices.size(); ++v) {
            const glm::vec3 at(baked.vertices[v].position[0], baked.vertices[v].position[1], baked.vertices[v].position[2]);
            chunk.low = glm::min(chunk.low, at);
            chunk.high = glm::max(chunk.high, at);
        }
        chunk.count = static_cast<int>(baked.vertices.size()) - chunk.first;
    }
    for (const BatchChunk& chunk : baked.chunks) {
        // Tested by the chunk's highest point, so one tall backdrop shape keeps its whole chunk
        // out of the ground box.
        if (!chunk.backdrop || chunk.high.y >= kGroundTop) continue;
        baked.groundLow = baked.hasGround ? glm::min(baked.groundLow, chunk.low) : chunk.low;
        baked.groundHigh = baked.hasGround ? glm::max(baked.groundHigh, chunk.high) : chunk.high;
        baked.hasGround = true;
    }
    return baked;
}

// Two pointers that neither come before the other share one owner. This also works on expired
// sources, and the held weak pointer keeps a later batch at a reused address from being mistaken
// for the old one. The result is valid only until copies next changes.
const SceneryBatch::Copy* SceneryBatch::Find(const std::shared_ptr<const engine::BatchShapes>& shapes) const {
    for (const Copy& c : copies)
        if (!c.source.owner_before(shapes) && !shapes.owner_before(c.source)) return &c;
    return nullptr;
}

void SceneryBatch::Upload(const std::shared_ptr<const engine::BatchShapes>& shapes) {
    const BakedBatch baked = Bake(*shapes);
    Copy c;
    // Kept weakly, so the copy does not hold the shapes alive and DropGone can notice when they
    // are gone.
    c.source = shapes;
    c.chunks = baked.chunks;
    c.hasGround = baked.hasGround;
    c.groundLow = baked.groundLow;
    c.groundHigh = baked.groundHigh;
    glGenVertexArrays(1, &c.vao);
    // Bound before the buffer and attribute calls, because the vertex array records them and Draw
    // then binds nothing else.
    glBindVertexArray(c.vao);
    glGenBuffers(1, &c.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, c.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(baked.vertices.size() * sizeof(BatchVertex)), baked.vertices.data(),
                 GL_STATIC_DRAW);
    // Locations 0, 1 and 2 must match the vertex shader's inputs, and the offsets follow
    // BatchVertex.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, colour)));
    glBindVertexArray(0);
    copies.push_back(std::move(c));
}

// Each batch is tested by itself: two batches whose grounds only cover the view together do not
// count.
bool SceneryBatch::GroundFillsView(const SceneView& view) const {
    for (const BatchDraw& b : view.batches) {
        const Copy* c = Find(b.shapes);
        // The batch object only ever moves, never turns or grows.
        const glm::vec3 shift(b.model[3]);
        if (c && c->hasGround && ViewMeetsGround(view, c->groundLow + shift, c->groundHigh + shift)) return true;
    }
    return false;
}

bool SceneryBatch::ViewMeetsGround(const SceneView& view, const glm::vec3& low, const glm::vec3& high) {
    // From level with the top or below it, no downward ray could reach it.
    if (view.eye.y <= high.y) return false;
    const glm::mat4 toWorld = glm::inverse(view.projection * view.view);
    for (const glm::vec2 corner : {glm::vec2{-1.f, -1.f}, glm::vec2{1.f, -1.f}, glm::vec2{-1.f, 1.f}, glm::vec2{1.f, 1.f}}) {
        // The corner's point on the far plane, brought back to the world; dividing by w undoes the
        // projection.
        const glm::vec4 far = toWorld * glm::vec4(corner, 1.f, 1.f);
        const glm::vec3 ray = glm::vec3(far) / far.w - view.eye;
        if (ray.y >= 0.f) return false;   // level or up: it never meets the ground
        // Scales the ray to end at the ground's top: with the eye at 5, the top at 0 and ray.y at
        // -10, the factor is 0.5.
        const glm::vec3 hit = view.eye + ray * ((high.y - view.eye.y) / ray.y);
        if (hit.x < low.x || hit.x > high.x || hit.z < low.z || hit.z > high.z) return false;
    }
    // The ground is flat and the picture's rays lie between its corners' rays, so all meet it.
    return true;
}

void SceneryBatch::DropGone() {
    // Backwards, so an erase only shifts entries that were already checked.
    for (size_t i = copies.size(); i-- > 0;) {
        if (!copies[i].source.expired()) continue;
        glDeleteBuffers(1, &copies[i].vbo);
        glDeleteVertexArrays(1, &copies[i].vao);
        copies.erase(copies.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SceneryBatch::DrawFront(const SceneView& view, const SceneLight& light, const Veil& veil) {
    DropGone();
    // A batch listed twice in the view is uploaded once, since the second look finds the new copy.
    for (const BatchDraw& b : view.batches)
        if (!Find(b.shapes)) Upload(b.shapes);
    Draw(view, light, veil, false);
}

void SceneryBatch::DrawBackdrop(const SceneView& view, const SceneLight& light, const Veil& veil) const {
    Draw(view, light, veil, true);
}

void SceneryBatch::Draw(const SceneView& view, const SceneLight& light, const Veil& veil, bool backdrop) const {
    if (view.batches.empty()) return;
    program.Use();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(light.viewProjection));
    glUniform3fv(program.Uniform("uSunDirection"), 1, glm::value_ptr(light.sunDirection));
    glUniform3fv(program.Uniform("uSunColor"), 1, glm::value_ptr(light.sunColor));
    glUniform3fv(program.Uniform("uAmbient"), 1, glm::value_ptr(light.ambient));
    glUniform3fv(program.Uniform("uEye"), 1, glm::value_ptr(light.eye));
    glUniform3fv(program.Uniform("uHaze"), 1, glm::value_ptr(light.haze));
    glUniform2fv(program.Uniform("uFog"), 1, glm::value_ptr(light.fog));
    glUniform4f(program.Uniform("uVeil"), veil.add.r, veil.add.g, veil.add.b, veil.keep);
    const int model = program.Uniform("uModel");
    for (const BatchDraw& b : view.batches) {
        const Copy* c = Find(b.shapes);
        if (!c) continue;
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(b.model));
        glBindVertexArray(c->vao);
        // Including the batch's model lets the chunk boxes be tested in their own space, without
        // moving them each frame.
        const ViewVolume seen(light.viewProjection * b.model);
        // Chunks seen one after another in the buffer go in one call.
        int first = 0, count = 0;
        for (const BatchChunk& chunk : c->chunks) {
            if (chunk.backdrop != backdrop || !seen.Holds(chunk.low, chunk.high)) continue;
            // Chunks at 0 with 36 vertices and at 36 with 60 become one call of 96. A skipped
            // chunk leaves a gap, so the run is drawn and a new one begins.
            if (count > 0 && first + count == chunk.first) {
                count += chunk.count;
                continue;
            }
            if (count > 0) glDrawArrays(GL_TRIANGLES, first, count);
            first = chunk.first;
            count = chunk.count;
        }
        // The last run has no later chunk to flush it.
        if (count > 0) glDrawArrays(GL_TRIANGLES, first, count);
    }
    glBindVertexArray(0);
}

} // namespace desktop
