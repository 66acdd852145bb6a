// Which faces the 3D pass culls: only those turned away from the eye, whichever way a shape is
// mirrored, and never a side of a flat patch.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "app/window/FaceCulling.h"
#include "app/window/MeshLibrary.h"
#include "app/window/SceneryBatch.h"

using desktop::Sides;
using engine::MeshKind;

namespace {

// Works out by plain geometry which triangles of a shape face the eye, and holds the culling code
// to the same answer. A shape's kind and model matrix go to SidesOf, and its result goes to Drawn
// with a triangle's three clip-space corners. The first test does this for solid shapes, plain and
// mirrored, from three eyes; the second asks that a flat patch be drawn from above and below. The
// last needs no camera: it checks the winding and normals SceneryBatch bakes into its vertices.
glm::vec3 At(const float (&p)[3]) { return {p[0], p[1], p[2]}; }

// The window's camera: left-handed, as SceneView builds it.
struct Eye {
    glm::vec3 at;
    glm::mat4 toClip;
};

Eye Looking(glm::vec3 at, glm::vec3 target) {
    const glm::mat4 view = glm::lookAtLH(at, target, glm::vec3(0.f, 1.f, 0.f));
    return {at, glm::perspectiveLH_NO(glm::radians(60.f), 0.5625f, 0.3f, 1000.f) * view};
}

// Every triangle of a shape placed by `model` is drawn exactly when its outside faces the eye.
void ExpectOnlyFacingDrawn(MeshKind kind, const glm::mat4& model, const Eye& eye, const char* what) {
    const std::vector<desktop::MeshVertex> mesh = desktop::MeshLibrary::Build(kind);
    // The inverse transpose keeps a normal square to its face under uneven scale, and keeps it
    // pointing outward when the model mirrors. The model matrix alone would tilt normals at a
    // scale such as 1, 0.5, 2.
    const glm::mat3 normals = glm::inverseTranspose(glm::mat3(model));
    const Sides sides = desktop::SidesOf(kind, model);
    int drawn = 0;
    for (size_t i = 0; i < mesh.size(); i += 3) {
        glm::vec4 clip[3];
        glm::vec3 centre{0.f};
        for (size_t k = 0; k < 3; ++k) {
            const glm::vec4 world = model * glm::vec4(At(mesh[i + k].position), 1.f);
            clip[k] = eye.toClip * world;
            centre += glm::vec3(world) / 3.f;
        }
        // The face's own outward normal: round shapes carry their surface's at each corner.
        const glm::vec3 p = At(mesh[i].position), q = At(mesh[i + 1].position), r = At(mesh[i + 2].position);
        // The cross product's sign depends on the order of the corners, so the next line turns it
        // to agree with the corner normals. The expected answer therefore rests on no winding
        // rule.
        glm::vec3 face = glm::cross(q - p, r - p);
        if (glm::dot(face, At(mesh[i].normal) + At(mesh[i + 1].normal) + At(mesh[i + 2].normal)) < 0.f) face = -face;
        // Left at its own length, as only the sign of the dot product counts. A triangle without
        // area gives a zero vector here and is skipped below.
        const glm::vec3 normal = normals * face;
        const float facing = glm::dot(normal, eye.at - centre);
        if (std::abs(facing) < 1e-5f) continue;   // seen edge on: either way is right
        const bool isDrawn = desktop::Drawn(sides, clip[0], clip[1], clip[2]);
        drawn += isDrawn;
        EXPECT_EQ(isDrawn, facing > 0.f) << what << ", shape " << static_cast<int>(kind) << ", triangle " << i / 3;
    }
    // An empty mesh would pass the loop without a single check; this makes it fail.
    EXPECT_GT(drawn, 0) << what << ", shape " << static_cast<int>(kind);
}

} // namespace

TEST(FaceCulling, EveryClosedShapeShowsTheFacesTurnedToTheEyeAndNoOthersPlainOrMirrored) {
    const glm::vec3 place{0.5f, 0.2f, 8.f};
    const Eye eyes[] = {Looking({0.f, 6.5f, 0.f}, place), Looking({4.f, -1.f, 14.f}, place), Looking({-3.f, 1.f, 6.f}, place)};
    // The sign of the three factors' product tells whether a placing mirrors: -1 * 0.5 * 2 = -1
    // does, -1 * -0.5 * 2 = 1 does not.
    const struct {
        const char* what;
        glm::vec3 scale;
    } placings[] = {{"plain", {1.f, 0.5f, 2.f}}, {"mirrored left to right", {-1.f, 0.5f, 2.f}},
                    {"mirrored twice, so not at all", {-1.f, -0.5f, 2.f}}};
    for (const auto& placing : placings) {
        // Scale applies first, then the turn, then the move, so the mirroring runs along the
        // shape's own x axis.
        const glm::mat4 model = glm::scale(glm::rotate(glm::translate(glm::mat4(1.f), place), 0.6f, {0.3f, 1.f, 0.2f}), placing.scale);
        for (const Eye& eye : eyes)
            for (const MeshKind kind : {MeshKind::Box, MeshKind::Cylinder, MeshKind::Sphere, MeshKind::Taper, MeshKind::Cone, MeshKind::Gem})
                ExpectOnlyFacingDrawn(kind, model, eye, placing.what);
    }
}

TEST(FaceCulling, AFlatPatchShowsFromAboveAndBelow) {
    const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.f), {0.f, 0.f, 8.f}), glm::vec3(4.f, 1.f, 4.f));
    EXPECT_EQ(desktop::SidesOf(MeshKind::Plane, model), Sides::Both);
    const std::vector<desktop::MeshVertex> mesh = desktop::MeshLibrary::Build(MeshKind::Plane);
    for (const Eye& eye : {Looking({0.f, 5.f, 0.f}, {0.f, 0.f, 8.f}), Looking({0.f, -5.f, 0.f}, {0.f, 0.f, 8.f})}) {
        glm::vec4 clip[3];
        // The patch's first triangle is enough: its corners run one way round on screen from above
        // and the other way from below, so a one-sided rule would drop it for one of the eyes.
        for (size_t k = 0; k < 3; ++k) clip[k] = eye.toClip * model * glm::vec4(At(mesh[k].position), 1.f);
        EXPECT_TRUE(desktop::Drawn(Sides::Both, clip[0], clip[1], clip[2]));
    }
}

TEST(FaceCulling, TheBatchWindsAMirroredShapeAsItsLightFacesAndLaysAFlatPatchBothWaysRound) {
    engine::BatchShapes shapes;
    shapes.push_back({glm::scale(glm::mat4(1.f), {-2.f, 1.f, 1.f}), {1.f, 0.f, 0.f, 1.f}, MeshKind::Box, false, false});
    shapes.push_back({glm::translate(glm::mat4(1.f), {0.f, 0.f, 30.f}), {0.f, 1.f, 0.f, 1.f}, MeshKind::Plane, false, false});
    const desktop::BakedBatch baked = desktop::SceneryBatch::Bake(shapes);
    // The box gives 6 faces * 2 triangles * 3 corners = 36; the patch gives 2 triangles * 3
    // corners, laid twice, = 12.
    ASSERT_EQ(baked.vertices.size(), 36u + 12u);
    int up = 0, down = 0;
    for (size_t i = 0; i < baked.vertices.size(); i += 3) {
        const glm::vec3 a = At(baked.vertices[i].position), b = At(baked.vertices[i + 1].position), c = At(baked.vertices[i + 2].position);
        const glm::vec3 wound = glm::cross(b - a, c - a);
        const float along = glm::dot(wound, At(baked.vertices[i].normal));
        // Red tells the shapes apart once they share one vertex list: the box was pushed with red
        // 1, the patch with red 0.
        if (baked.vertices[i].colour[0] > 0.5f) {
            EXPECT_GT(along, 0.f) << "the mirrored box's triangle " << i / 3 << " is wound as its face is lit";
        } else {
            EXPECT_GT(baked.vertices[i].normal[1], 0.99f) << "both sides of the patch are lit as its top";
            (wound.y > 0.f ? up : down) += 1;
        }
    }
    EXPECT_EQ(up, 2);
    EXPECT_EQ(down, 2);
}
