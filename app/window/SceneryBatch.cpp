#include "app/window/SceneryBatch.h"

#include <cstddef>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/window/Gl.h"
#include "app/window/MeshLibrary.h"
#include "app/window/SceneView.h"

namespace desktop {

namespace {

// Light per corner, as the lit shapes have it; haze per pixel, because a field reaches from under
// the eye to the horizon and haze worked out at its far corners would fall on its near ones too.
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
out vec3 vColour;
out vec3 vWorld;
out float vHaze;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(uModel) * aNormal);
    float sun = max(dot(n, -uSunDirection), 0.0);
    float sky = 0.85 + 0.25 * n.y;
    vColour = aColour.rgb * (uAmbient * sky + uSunColor * sun * 0.75);
    vWorld = world.xyz;
    vHaze = aColour.a;
    gl_Position = uViewProjection * world;
}
)";

const char* kBatchFragment = R"(#version 330 core
in vec3 vColour;
in vec3 vWorld;
in float vHaze;
uniform vec3 uEye;
uniform vec2 uFog;
uniform vec3 uHaze;
uniform vec4 uVeil;
out vec4 fragColor;
void main() {
    float fog = smoothstep(uFog.x, uFog.y, distance(vWorld, uEye)) * vHaze;
    fragColor = vec4(mix(vColour, uHaze, fog) * uVeil.a + uVeil.rgb, 1.0);
}
)";

void AddShape(std::vector<BatchVertex>& out, const engine::BatchShape& shape, const std::vector<MeshVertex>& mesh) {
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(shape.model));
    const float haze = shape.hazeFree ? 0.f : 1.f;
    for (const MeshVertex& v : mesh) {
        const glm::vec3 p = glm::vec3(shape.model * glm::vec4(v.position[0], v.position[1], v.position[2], 1.f));
        const glm::vec3 n = glm::normalize(normalMatrix * glm::vec3(v.normal[0], v.normal[1], v.normal[2]));
        out.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {shape.color.r, shape.color.g, shape.color.b, haze}});
    }
}

} // namespace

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

BakedBatch SceneryBatch::Bake(const engine::BatchShapes& shapes) {
    std::vector<MeshVertex> meshes[engine::kMeshKindCount];
    for (int k = 0; k < engine::kMeshKindCount; ++k) meshes[k] = MeshLibrary::Build(static_cast<engine::MeshKind>(k));
    BakedBatch baked;
    for (const bool backdrop : {false, true}) {
        for (const engine::BatchShape& s : shapes)
            if (s.backdrop == backdrop) AddShape(baked.vertices, s, meshes[static_cast<size_t>(s.mesh)]);
        if (!backdrop) baked.frontCount = static_cast<int>(baked.vertices.size());
    }
    return baked;
}

const SceneryBatch::Copy* SceneryBatch::Find(const std::shared_ptr<const engine::BatchShapes>& shapes) const {
    for (const Copy& c : copies)
        if (!c.source.owner_before(shapes) && !shapes.owner_before(c.source)) return &c;
    return nullptr;
}

void SceneryBatch::Upload(const std::shared_ptr<const engine::BatchShapes>& shapes) {
    const BakedBatch baked = Bake(*shapes);
    Copy c;
    c.source = shapes;
    c.frontCount = baked.frontCount;
    c.backdropCount = static_cast<int>(baked.vertices.size()) - baked.frontCount;
    glGenVertexArrays(1, &c.vao);
    glBindVertexArray(c.vao);
    glGenBuffers(1, &c.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, c.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(baked.vertices.size() * sizeof(BatchVertex)), baked.vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, colour)));
    glBindVertexArray(0);
    copies.push_back(std::move(c));
}

void SceneryBatch::DropGone() {
    for (size_t i = copies.size(); i-- > 0;) {
        if (!copies[i].source.expired()) continue;
        glDeleteBuffers(1, &copies[i].vbo);
        glDeleteVertexArrays(1, &copies[i].vao);
        copies.erase(copies.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SceneryBatch::DrawFront(const SceneView& view, const SceneLight& light, const Veil& veil) {
    DropGone();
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
        const int count = backdrop ? c->backdropCount : c->frontCount;
        if (count == 0) continue;
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(b.model));
        glBindVertexArray(c->vao);
        glDrawArrays(GL_TRIANGLES, backdrop ? c->frontCount : 0, count);
    }
    glBindVertexArray(0);
}

} // namespace desktop
