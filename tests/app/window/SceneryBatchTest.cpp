// The scenery's batch as the GPU gets it, and the unit shapes it is made of: every shape lands
// where its matrix puts it, the backdrop after the front, and faces are lit from outside.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "app/window/MeshLibrary.h"
#include "app/window/SceneView.h"
#include "app/window/SceneryBatch.h"
#include "engine/runtime/Engine.h"
#include "support/EngineFixture.h"

using engine::MeshKind;

TEST(MeshLibrary, EveryClosedShapesFacesAreLitFromOutside) {
    for (const MeshKind kind : {MeshKind::Box, MeshKind::Cylinder, MeshKind::Sphere, MeshKind::Taper, MeshKind::Cone, MeshKind::Gem}) {
        const std::vector<desktop::MeshVertex> mesh = desktop::MeshLibrary::Build(kind);
        ASSERT_FALSE(mesh.empty());
        ASSERT_EQ(mesh.size() % 3, 0u);
        for (size_t i = 0; i < mesh.size(); i += 3) {
            glm::vec3 centre{0.f};
            // Sums a third of each corner, which gives the triangle's middle. The unit shapes
            // stand around the origin, so this middle is also the direction pointing outwards from
            // the shape.
            for (size_t k = 0; k < 3; ++k) centre += glm::vec3(mesh[i + k].position[0], mesh[i + k].position[1], mesh[i + k].position[2]) / 3.f;
            for (size_t k = 0; k < 3; ++k) {
                const glm::vec3 n{mesh[i + k].normal[0], mesh[i + k].normal[1], mesh[i + k].normal[2]};
                EXPECT_NEAR(glm::length(n), 1.f, 1e-4f);
                // A normal turned inwards gives a negative product here and would leave that face
                // dark on its lit side. Each corner is tested by itself, because smooth shapes may
                // give the corners of one triangle different normals.
                EXPECT_GT(glm::dot(n, centre), 0.f) << "shape " << static_cast<int>(kind) << " triangle " << i / 3;
            }
        }
    }
}

TEST(MeshLibrary, TheShadowsBlobCoversTheCircleItFadesInAndLeavesTheSquaresCornersOut) {
    const std::vector<desktop::MeshVertex> blob = desktop::MeshLibrary::BuildBlob();
    ASSERT_EQ(blob.size() % 3, 0u);
    // The blob lies flat, so x and z serve as the two coordinates of everything below; the loop
    // checks that y is 0 throughout.
    auto corner = [&](size_t i) { return glm::vec2(blob[i].position[0], blob[i].position[2]); };
    auto cross = [](glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; };
    float area = 0.f;
    for (size_t i = 0; i < blob.size(); i += 3) {
        EXPECT_EQ(blob[i].position[1], 0.f);
        // Half the cross product of two edges is the triangle's area. The absolute value keeps
        // triangles of opposite winding from cancelling each other out.
        area += std::abs(cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2.f;
    }
    // A circle of radius 0.5 has an area of about 0.785 and the full square has 1, so 0.85 leaves
    // room for a polygon drawn around the circle but not for the square's corners.
    EXPECT_LT(area, 0.85f) << "of the plane's 1";
    for (int degree = 0; degree < 360; ++degree) {
        const float a = glm::radians(static_cast<float>(degree) + 0.5f);
        const glm::vec2 p = 0.5f * glm::vec2(std::cos(a), std::sin(a));   // where the shadow's strength reaches 0
        bool inside = false;
        for (size_t i = 0; i < blob.size() && !inside; i += 3) {
            const float d0 = cross(corner(i + 1) - corner(i), p - corner(i));
            const float d1 = cross(corner(i + 2) - corner(i + 1), p - corner(i + 1));
            const float d2 = cross(corner(i) - corner(i + 2), p - corner(i + 2));
            // The point is inside when it lies on the same side of all three edges. Both signs are
            // accepted, so winding does not matter, and a zero counts as inside, so a point on a
            // seam between two triangles is not missed.
            inside = (d0 >= 0.f && d1 >= 0.f && d2 >= 0.f) || (d0 <= 0.f && d1 <= 0.f && d2 <= 0.f);
        }
        EXPECT_TRUE(inside) << "the circle's edge at " << degree << " degrees";
    }
}

TEST(SceneryBatch, BakesEachShapeWhereItsMatrixPutsItInChunksTheBackdropLastAndFarSkyShapesFreeOfHaze) {
    engine::BatchShapes shapes;
    // The plane goes in first on purpose: its backdrop flag has to move it behind both boxes in
    // the baked order. Scaled to 20, it reaches from -10 to 10 in x and z.
    shapes.push_back({glm::scale(glm::translate(glm::mat4(1.f), {0.f, -0.35f, 0.f}), glm::vec3(20.f, 1.f, 20.f)), {0.f, 1.f, 0.f, 1.f}, MeshKind::Plane, true, false});
    shapes.push_back({glm::scale(glm::translate(glm::mat4(1.f), {5.f, 1.f, 0.f}), glm::vec3(2.f)), {1.f, 0.f, 0.f, 1.f}, MeshKind::Box, false, false});
    shapes.push_back({glm::translate(glm::mat4(1.f), {40.f, 1.f, 0.f}), {0.f, 0.f, 1.f, 1.f}, MeshKind::Box, false, false});
    shapes.push_back({glm::translate(glm::mat4(1.f), {100.f, 50.f, 0.f}), {1.f, 1.f, 1.f, 1.f}, MeshKind::Gem, true, true});
    const desktop::BakedBatch baked = desktop::SceneryBatch::Bake(shapes);
    // Two boxes of 12 triangles give 36 vertices each, the plane's 2 triangles laid both ways
    // round give 12, and the gem's 20 triangles give 60.
    ASSERT_EQ(baked.vertices.size(), 36u + 36u + 12u + 60u) << "the plane lies both ways round";
    ASSERT_EQ(baked.chunks.size(), 4u) << "the two boxes stand in chunks of their own";
    int first = 0;
    for (const desktop::BatchChunk& c : baked.chunks) {
        // Each chunk has to start where the one before it ended; a gap would leave vertices out of
        // the drawing and an overlap would draw some twice.
        EXPECT_EQ(c.first, first) << "chunks follow each other";
        first += c.count;
        for (int i = c.first; i < c.first + c.count; ++i) {
            const desktop::BatchVertex& v = baked.vertices[static_cast<size_t>(i)];
            EXPECT_GE(v.position[0], c.low.x);
            EXPECT_LE(v.position[0], c.high.x);
            EXPECT_GE(v.position[1], c.low.y);
            EXPECT_LE(v.position[1], c.high.y);
        }
    }
    EXPECT_FALSE(baked.chunks[0].backdrop);
    EXPECT_FALSE(baked.chunks[1].backdrop);
    EXPECT_TRUE(baked.chunks[2].backdrop);
    EXPECT_TRUE(baked.chunks[3].backdrop);
    // This is the box of size 2 at x = 5, so its bounds are 5 - 1 and 5 + 1. The matrix has to be
    // applied before the bounds are taken.
    EXPECT_NEAR(baked.chunks[0].low.x, 4.f, 1e-5f);
    EXPECT_NEAR(baked.chunks[0].high.x, 6.f, 1e-5f);
    EXPECT_EQ(baked.vertices.front().colour[3], 1.f) << "the haze reaches the front";
    EXPECT_EQ(baked.vertices.back().colour[3], 0.f) << "a cloud keeps its white";
    // Only the plane is ground: the cloud is far above it.
    ASSERT_TRUE(baked.hasGround);
    EXPECT_NEAR(baked.groundHigh.x, 10.f, 1e-5f);
    // The gem is a backdrop shape too, but it floats at y = 50; counted as ground it would lift
    // this bound far above 1.
    EXPECT_LT(baked.groundHigh.y, 1.f);
}

TEST(SceneryBatch, AViewThatLooksDownOntoTheGroundEverywhereNeedsNoSky) {
    desktop::SceneView view;
    view.eye = {0.f, 6.5f, 0.f};
    // The angle is the vertical one, so the view's top edge lies 42 degrees above its middle. That
    // half angle decides all three cases below.
    view.projection = glm::perspectiveLH_NO(glm::radians(84.f), 0.5625f, 0.3f, 1000.f);
    auto look = [&](float tilt) {
        // The tilt is measured downwards from level, looking along +z: 0 would look at the horizon
        // and 90 straight down.
        const glm::vec3 ahead{0.f, -std::sin(glm::radians(tilt)), std::cos(glm::radians(tilt))};
        view.view = glm::lookAtLH(view.eye, view.eye + ahead, glm::vec3(0.f, 1.f, 0.f));
        return desktop::SceneryBatch::ViewMeetsGround(view, {-200.f, -0.5f, -200.f}, {200.f, -0.35f, 200.f});
    };
    EXPECT_TRUE(look(70.f)) << "the race camera: its top edge looks 28 degrees down";
    EXPECT_FALSE(look(40.f)) << "its top edge looks up at the sky";
    // At 43 degrees the top edge looks only 1 degree down. From about 7 above the ground it lands
    // some 390 away, beyond the 200 where the ground ends. At 70 degrees it lands about 13 away.
    EXPECT_FALSE(look(43.f)) << "its top edge meets the ground past the fields' end, where the sky shows";
}

namespace {
class BatchGathering : public testing_support::EngineFixture {};
} // namespace

TEST_F(BatchGathering, TheViewHoldsEachShownBatchWhereItsObjectStandsAndNoneOfAHiddenOne) {
    auto shapes = std::make_shared<const engine::BatchShapes>(engine::BatchShapes{{glm::mat4(1.f), {}, MeshKind::Box, false, false}});
    engine::SceneObject& shown = GetEngine().CreateObject("Shown");
    shown.GetTransform().SetPosition({3.f, 0.f, 4.f});
    shown.AddComponent<engine::MeshBatch>().SetShapes(shapes);
    engine::SceneObject& hidden = GetEngine().CreateObject("Hidden");
    hidden.AddComponent<engine::MeshBatch>().SetShapes(std::make_shared<const engine::BatchShapes>());
    hidden.SetActive(false);
    Frame();
    desktop::SceneView view;
    view.Gather(GetEngine(), 0.5625f);
    ASSERT_EQ(view.batches.size(), 1u);
    // Compares the pointers, not the contents: the view has to hand on the very list the component
    // was given.
    EXPECT_EQ(view.batches[0].shapes, shapes);
    // The fourth column of the matrix holds its translation, which is where the object stands.
    EXPECT_EQ(glm::vec3(view.batches[0].model[3]), glm::vec3(3.f, 0.f, 4.f));
    EXPECT_TRUE(view.items.empty()) << "a batch is no item of its own";
}
