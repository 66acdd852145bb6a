/*
 * Draws one SceneView with OpenGL in three passes that build on each other: a sky that leaves the
 * depth buffer untouched, then lit shapes that fill it, then soft ground shadows tested against it
 * and blended on top. Load has to succeed with a current GL context before Draw, since it builds
 * the three shader programs, the meshes and the vertex array that Draw only reads. Unload gives
 * them back and needs that context too. The shapes fade into the same horizon colour the sky is
 * painted with, so distant ones melt into it.
 */
#include "app/desktop/SceneRenderer.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/desktop/Gl.h"
#include "app/desktop/SceneView.h"

namespace desktop {

namespace {

constexpr float kFogStart = 40.f;   // metres from the eye where the haze begins
constexpr float kFogEnd = 180.f;    // metres where only haze is left
constexpr float kRim = 0.025f;      // metres of darker edge on a box's faces

// vLocal carries the position before the model matrix, because the fragment stage measures the rim
// in the box's own axes.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormal;
out vec3 vNormal;
out vec3 vWorld;
out vec3 vLocal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vLocal = aPosition;
    vNormal = uNormal * aNormal;
    gl_Position = uViewProjection * world;
}
)";

// uSunDirection is the way the light travels, hence the minus. The sky factor is 1.10 on a face
// looking up, 0.85 on a wall and 0.60 underneath. For the rim, the face's own axis is set to 1e3
// so that it never wins the min. On a box 2 m wide, local x 0.49 lies 0.01 * 2 = 0.02 m from the
// edge, inside the 0.025 m rim, and is darkened slightly.
const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec3 vLocal;
uniform vec4 uColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec3 uHaze;
uniform vec2 uFog;
uniform vec3 uScale;
uniform float uRim;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float sun = max(dot(n, -uSunDirection), 0.0);
    float sky = 0.85 + 0.25 * n.y;
    vec3 colour = uColor.rgb * (uAmbient * sky + uSunColor * sun * 0.75);
    if (uRim > 0.0) {
        // Distance to the nearest edge of the face, in metres: the face's own axis is the one at 0.5.
        vec3 a = abs(vLocal);
        vec3 toEdge = (0.5 - a) * uScale;
        vec3 onFace = step(0.4999, a);
        vec3 d = mix(toEdge, vec3(1e3), onFace);
        float edge = min(d.x, min(d.y, d.z));
        colour *= mix(0.72, 1.0, smoothstep(0.0, uRim, edge));
    }
    float fog = smoothstep(uFog.x, uFog.y, distance(vWorld, uEye));
    fragColor = vec4(mix(colour, uHaze, fog), uColor.a);
}
)";

// Needs no vertex buffer: ids 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), one triangle that covers
// the whole screen.
const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 0.9999, 1.0);
}
)";

// Takes the pixel back to the near and far planes and uses the line between them as the view ray.
// Only its height counts: pure horizon up to y = -0.08, pure top colour from 0.3, and about 11 %
// top colour when looking level.
const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
    vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float t = smoothstep(-0.08, 0.3, dir.y);
    fragColor = vec4(mix(uHorizon, uTop, t), 1.0);
}
)";

// Doubling maps a plane of side 1 to -1 .. 1, so the length of vLocal is the share of the shadow's
// radius.
const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
uniform mat4 uModel;
out vec2 vLocal;
void main() {
    vLocal = aPosition.xz * 2.0;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// Full strength out to 0.35 of the radius, then fading to nothing at 1, which leaves the corners
// of the square plane invisible.
const char* kShadowFragment = R"(#version 330 core
in vec2 vLocal;
uniform float uStrength;
out vec4 fragColor;
void main() {
    float r = length(vLocal);
    fragColor = vec4(0.05, 0.06, 0.1, uStrength * (1.0 - smoothstep(0.35, 1.0, r)));
}
)";

void SetColor3(int location, const engine::Color& c) { glUniform3f(location, c.r, c.g, c.b); }

} // namespace

// Stops at the first program that fails; meshes and vertex array are then not created.
bool SceneRenderer::Load(std::string& error) {
    if (!lit.Build(kLitVertex, kLitFragment, error)) return false;
    if (!sky.Build(kSkyVertex, kSkyFragment, error)) return false;
    if (!shadow.Build(kShadowVertex, kShadowFragment, error)) return false;
    meshes.Load();
    // The core profile wants a vertex array bound for every draw, even for the sky, which reads no
    // attributes.
    glGenVertexArrays(1, &emptyVao);
    return true;
}

void SceneRenderer::Unload() {
    if (emptyVao) glDeleteVertexArrays(1, &emptyVao);
    emptyVao = 0;
    meshes.Unload();
    shadow.Release();
    sky.Release();
    lit.Release();
}

void SceneRenderer::Draw(const SceneView& view, int width, int height) const {
    glViewport(0, 0, width, height);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    // glClear obeys the depth mask, so writing must be on before the clear or the old depths would
    // stay.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glClearColor(view.skyTop.r, view.skyTop.g, view.skyTop.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera the frame is just the clear colour, the top of the sky.
    if (!view.hasCamera) return;
    const glm::mat4 viewProjection = view.projection * view.view;

    // Sky: behind everything, written without depth.
    glDepthMask(GL_FALSE);
    sky.Use();
    glUniformMatrix4fv(sky.Uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(glm::inverse(viewProjection)));
    SetColor3(sky.Uniform("uTop"), view.skyTop);
    SetColor3(sky.Uniform("uHorizon"), view.skyHorizon);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The shapes need depth writes again to hide one another.
    glDepthMask(GL_TRUE);

    // Shapes
    lit.Use();
    glUniformMatrix4fv(lit.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3f(lit.Uniform("uSunDirection"), view.sunDirection.x, view.sunDirection.y, view.sunDirection.z);
    SetColor3(lit.Uniform("uSunColor"), view.sunColor);
    SetColor3(lit.Uniform("uAmbient"), view.ambient);
    glUniform3f(lit.Uniform("uEye"), view.eye.x, view.eye.y, view.eye.z);
    SetColor3(lit.Uniform("uHaze"), view.skyHorizon);
    // Haze is complete at the far clip at the latest, so shapes do not pop out at the far plane: a
    // far clip of 100 gives a fog from 40 to 100 m.
    glUniform2f(lit.Uniform("uFog"), kFogStart, std::min(kFogEnd, view.farClip));
    const int model = lit.Uniform("uModel"), normal = lit.Uniform("uNormal"), colour = lit.Uniform("uColor");
    const int scale = lit.Uniform("uScale"), rim = lit.Uniform("uRim");
    meshes.Bind();
    for (const DrawItem& item : view.items) {
        // Normals need the inverse transpose because boxes are stretched unevenly: under a scale
        // of (2,1,1) the normal (1,1,0) has to become (0.5,1,0) to stay square to its surface.
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(normal, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4f(colour, item.color.r, item.color.g, item.color.b, 1.f);
        const bool box = item.mesh == engine::MeshKind::Box;
        // The length of each matrix column is the scale on that axis whatever the rotation, which
        // turns local distances into metres for the rim.
        glUniform3f(scale, glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                    glm::length(glm::vec3(item.model[2])));
        // The edge rule holds only for faces at 0.5 of a box; zero switches it off for other
        // meshes.
        glUniform1f(rim, box ? kRim : 0.f);
        meshes.Draw(item.mesh);
    }

    // Shadows: blended over the ground, pulled towards the eye a little so they never flicker.
    if (!view.shadows.empty()) {
        shadow.Use();
        glUniformMatrix4fv(shadow.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        const int shadowModel = shadow.Uniform("uModel"), strength = shadow.Uniform("uStrength");
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Shadows are still hidden by nearer shapes but write no depth, so overlapping ones blend
        // instead of cutting each other out.
        glDepthMask(GL_FALSE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-2.f, -2.f);
        for (const GroundShadow& s : view.shadows) {
            glm::mat4 m = glm::translate(glm::mat4(1.f), s.centre);
            // The radius is doubled because the plane is scaled by its full width: radius 0.7
            // gives 1.4 m.
            m = glm::scale(m, {s.radius * 2.f, 1.f, s.radius * 2.f});
            glUniformMatrix4fv(shadowModel, 1, GL_FALSE, glm::value_ptr(m));
            glUniform1f(strength, s.strength);
            // Uses the mesh binding made before the shapes, so this pass has to stay after
            // meshes.Bind.
            meshes.Draw(engine::MeshKind::Plane);
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
}

} // namespace desktop
