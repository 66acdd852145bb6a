#include "app/window/SceneRenderer.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/window/FaceCulling.h"
#include "app/window/Gl.h"
#include "app/window/Haze.h"
#include "app/window/SceneView.h"

namespace desktop {

namespace {

constexpr float kRim = 0.025f;      // metres of darker edge on a box's faces
constexpr float kNoRim = 1e6f;      // metres added to a face's reach where no rim is drawn

const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormal;
uniform vec4 uColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec2 uFog;
uniform vec3 uScale;
uniform float uRimOff;
uniform float uVeilKeep;
out vec3 vLit;
out float vFog;
out vec4 vFace;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormal * aNormal);
    float sun = max(dot(n, -uSunDirection), 0.0);
    float sky = 0.85 + 0.25 * n.y;
    vFog = smoothstep(uFog.x, uFog.y, distance(world.xyz, uEye));
    vLit = uColor.rgb * (uAmbient * sky + uSunColor * sun * 0.75) * ((1.0 - vFog) * uVeilKeep);
    // A box's face lies across the two axes its normal does not point along.
    vec3 across = abs(aNormal);
    vec3 at = aPosition * uScale, halfSize = 0.5 * uScale;
    vec2 along = across.x > 0.5 ? at.yz : (across.y > 0.5 ? at.xz : at.xy);
    vec2 reach = across.x > 0.5 ? halfSize.yz : (across.y > 0.5 ? halfSize.xz : halfSize.xy);
    vFace = vec4(along, reach + uRimOff);
    gl_Position = uViewProjection * world;
}
)";

// Light, haze and veil are worked out per corner (the shapes are flat-faced), so that each pixel
// only darkens its box's rim: software GL pays for every instruction here once per pixel, and a
// branch costs it both ways. Off boxes the face reaches so far that no pixel nears its edge.
const char* kLitFragment = R"(#version 330 core
in vec3 vLit;
in float vFog;
in vec4 vFace;
uniform vec3 uHazeSeen;
uniform vec3 uVeilAdd;
uniform float uInverseRim;
uniform float uAlpha;
out vec4 fragColor;
void main() {
    // Metres to the nearest side of the face.
    vec2 d = vFace.zw - abs(vFace.xy);
    float edge = min(d.x, d.y);
    float rim = 0.72 + 0.28 * clamp(edge * uInverseRim, 0.0, 1.0);
    fragColor = vec4(vLit * rim + uHazeSeen * vFog + uVeilAdd, uAlpha);
}
)";

// The view direction is linear across the screen (before normalising), so the vertices carry it.
const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseProjection;
uniform mat3 uInverseView;
out vec3 vDirection;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vec4 v = uInverseProjection * vec4(p, 1.0, 1.0);
    vDirection = uInverseView * (v.xyz / v.w);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec4 uVeil;
out vec4 fragColor;
void main() {
    float t = smoothstep(-0.08, 0.3, normalize(vDirection).y);
    fragColor = vec4(mix(uHorizon, uTop, t) * uVeil.a + uVeil.rgb, 1.0);
}
)";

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

const char* kShadowFragment = R"(#version 330 core
in vec2 vLocal;
uniform float uStrength;
uniform vec4 uVeil;
out vec4 fragColor;
void main() {
    float r = length(vLocal);
    fragColor = vec4(vec3(0.05, 0.06, 0.1) * uVeil.a + uVeil.rgb, uStrength * (1.0 - smoothstep(0.35, 1.0, r)));
}
)";

void SetColor3(int location, const engine::Color& c) { glUniform3f(location, c.r, c.g, c.b); }

// The UI's window layers, folded into every colour the scene writes (rgb added, keep in a).
void SetVeil(const GlProgram& program, const Veil& veil) {
    glUniform4f(program.Uniform("uVeil"), veil.add.r, veil.add.g, veil.add.b, veil.keep);
}

} // namespace

bool SceneRenderer::Load(std::string& error) {
    if (!lit.Build(kLitVertex, kLitFragment, error)) return false;
    if (!sky.Build(kSkyVertex, kSkyFragment, error)) return false;
    if (!shadow.Build(kShadowVertex, kShadowFragment, error)) return false;
    if (!scenery.Load(error)) return false;
    meshes.Load();
    glGenVertexArrays(1, &emptyVao);
    return true;
}

void SceneRenderer::Unload() {
    if (emptyVao) glDeleteVertexArrays(1, &emptyVao);
    emptyVao = 0;
    meshes.Unload();
    scenery.Unload();
    shadow.Release();
    sky.Release();
    lit.Release();
}

void SceneRenderer::DrawSky(const SceneView& view, const Veil& veil) const {
    sky.Use();
    glUniformMatrix4fv(sky.Uniform("uInverseProjection"), 1, GL_FALSE, glm::value_ptr(glm::inverse(view.projection)));
    glUniformMatrix3fv(sky.Uniform("uInverseView"), 1, GL_FALSE, glm::value_ptr(glm::transpose(glm::mat3(view.view))));
    SetColor3(sky.Uniform("uTop"), view.skyTop);
    SetColor3(sky.Uniform("uHorizon"), view.skyHorizon);
    SetVeil(sky, veil);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::Draw(const SceneView& view, int width, int height, const Veil& veil, const std::function<void()>& underUi) {
    glViewport(0, 0, width, height);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    const glm::vec3 clear = veil.Over({view.skyTop.r, view.skyTop.g, view.skyTop.b});
    glClearColor(clear.r, clear.g, clear.b, 1.f);
    // Under an opaque layer not a pixel of the scene would show.
    if (!view.hasCamera || veil.Hides()) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    glClear(GL_DEPTH_BUFFER_BIT);   // the sky paints every pixel the shapes leave
    if (underUi) underUi();
    const glm::mat4 viewProjection = view.projection * view.view;
    const glm::vec2 fog{kHazeStart, std::min(kHazeEnd, view.farClip)};
    const SceneLight light{viewProjection, view.eye, view.sunDirection, {view.sunColor.r, view.sunColor.g, view.sunColor.b},
                           {view.ambient.r, view.ambient.g, view.ambient.b}, {view.skyHorizon.r, view.skyHorizon.g, view.skyHorizon.b}, fog};

    CullState cull;
    cull.Begin();

    // Scenery in front: the track's paint and the props, before the shapes, so that what they
    // cover of the track is never shaded.
    scenery.DrawFront(view, light, veil);

    // Shapes
    lit.Use();
    glUniformMatrix4fv(lit.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3f(lit.Uniform("uSunDirection"), view.sunDirection.x, view.sunDirection.y, view.sunDirection.z);
    SetColor3(lit.Uniform("uSunColor"), view.sunColor);
    SetColor3(lit.Uniform("uAmbient"), view.ambient);
    glUniform3f(lit.Uniform("uEye"), view.eye.x, view.eye.y, view.eye.z);
    glUniform2f(lit.Uniform("uFog"), fog.x, fog.y);
    const glm::vec3 hazeSeen = glm::vec3(view.skyHorizon.r, view.skyHorizon.g, view.skyHorizon.b) * veil.keep;
    glUniform3f(lit.Uniform("uHazeSeen"), hazeSeen.r, hazeSeen.g, hazeSeen.b);
    glUniform3f(lit.Uniform("uVeilAdd"), veil.add.r, veil.add.g, veil.add.b);
    glUniform1f(lit.Uniform("uVeilKeep"), veil.keep);
    glUniform1f(lit.Uniform("uInverseRim"), 1.f / kRim);
    const int model = lit.Uniform("uModel"), normal = lit.Uniform("uNormal"), colour = lit.Uniform("uColor");
    const int scale = lit.Uniform("uScale"), rimOff = lit.Uniform("uRimOff");
    const int alpha = lit.Uniform("uAlpha");
    auto drawItem = [&](const DrawItem& item) {
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(normal, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4f(colour, item.color.r, item.color.g, item.color.b, 1.f);
        glUniform1f(alpha, std::min(item.color.a, 1.f));
        const bool box = item.mesh == engine::MeshKind::Box;
        glUniform3f(scale, glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                    glm::length(glm::vec3(item.model[2])));
        glUniform1f(rimOff, box ? 0.f : kNoRim);
        cull.Set(SidesOf(item.mesh, item.model));
        meshes.Draw(item.mesh);
    };
    meshes.Bind();
    bool anySeeThrough = false;
    for (const int index : view.order) {
        const DrawItem& item = view.items[static_cast<size_t>(index)];
        if (item.color.a < 1.f) anySeeThrough = true;
        else drawItem(item);
    }

    // The scenery's backdrop, the ground to the horizon: only where the shapes left room.
    cull.Set(Sides::Outside);
    scenery.DrawBackdrop(view, light, veil);

    // Sky: last among the solids, only where nothing stands, so no pixel is shaded twice; not at
    // all when the ground fills the view, since even a pixel it loses costs software GL its test.
    if (!scenery.GroundFillsView(view)) {
        cull.Set(Sides::Both);   // one triangle over the screen, whichever way it winds
        DrawSky(view, veil);
    }

    // Shadows: blended over the ground, pulled towards the eye a little so they never flicker.
    if (!view.shadows.empty()) {
        shadow.Use();
        glUniformMatrix4fv(shadow.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        const int shadowModel = shadow.Uniform("uModel"), strength = shadow.Uniform("uStrength");
        SetVeil(shadow, veil);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-2.f, -2.f);
        cull.Set(Sides::Both);   // a flat patch
        meshes.Bind();             // the sky pass left its own empty vertex array bound
        for (const GroundShadow& s : view.shadows) {
            glm::mat4 m = glm::translate(glm::mat4(1.f), s.centre);
            m = glm::scale(m, {s.radius * 2.f, 1.f, s.radius * 2.f});
            glUniformMatrix4fv(shadowModel, 1, GL_FALSE, glm::value_ptr(m));
            glUniform1f(strength, s.strength);
            meshes.DrawBlob();
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    // Seen through, last of all: first their depth alone, so that only their nearest faces are
    // blended over what stands behind them and a body's far side never shows through its near one.
    if (anySeeThrough) {
        lit.Use();
        meshes.Bind();
        auto seeThrough = [&] {
            for (const int index : view.order)
                if (const DrawItem& item = view.items[static_cast<size_t>(index)]; item.color.a < 1.f) drawItem(item);
        };
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        seeThrough();
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        seeThrough();
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    cull.End();
    glBindVertexArray(0);
}

} // namespace desktop
