// Built levels: movers stand in the frame they work in, and coins hide their visible part.
#include <gtest/gtest.h>

#include <functional>

#include "content/course/BuiltRouteFixture.h"
#include "content/course/CourseBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/MeshRenderer.h"
#include "game/track/CoinEnabler.h"
#include "game/track/HurdleMovements.h"
#include "game/track/MRS_Manager.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;

using BuiltMovers = course_tests::BuiltRouteFixture;

TEST_F(BuiltMovers, AnMrsPieceStandsWhereWorldAndLocalAgreeAndLocalMoversInATurnedFrame) {
    // The turn comes first on purpose: on a straight that still heads along +z, the world's axes
    // and the track's would agree and the two kinds of mover could not be told apart.
    SceneObject& level = Build(R"({"type":"turn","direction":"right"},
        {"type":"movers","pieces":[{"MRS_Manager":{"movementProps":{"moveTowards":"across","movementStyle":"inLoop","moveDistance":2,"moveSpeed":1}}},
                                   {"HurdleMovements":{"moveLeftRight":true,"targetPos":[2,0,0],"moveSpeed":1}}]})");
    int mrs = 0, shuttles = 0;
    Walk(level, [&](SceneObject& o) {
        if (o.GetComponent<game::MRS_Manager>()) {
            ++mrs;
            // Equal positions and no rotation mean that no parent shifts or turns this piece, so a
            // target worked out in either frame is the same point.
            EXPECT_EQ(o.GetTransform().Position(), o.GetTransform().LocalPosition());
            EXPECT_TRUE(engine::math::Approximately(o.GetTransform().Rotation(), engine::math::Identity()));
        }
        if (o.GetComponent<game::HurdleMovements>()) {
            ++shuttles;
            // The shuttle sits at its parent's origin; the parent carries both the place on the
            // route and the turn, so targetPos [2,0,0] points across the track.
            EXPECT_EQ(o.GetTransform().LocalPosition(), engine::Vec3(0.f));
            EXPECT_NEAR(o.Parent()->GetTransform().EulerAngles().y, 90.f, 1e-3f);   // across is the track's x
        }
    });
    // The checks above run only for objects that are found, so the counts keep the test from
    // passing on a level without movers.
    EXPECT_EQ(mrs, 1);
    EXPECT_EQ(shuttles, 1);
    Frames(60);   // after the right turn the track runs along +x, so across is world -z
    Walk(level, [&](SceneObject& o) {
        if (auto* m = o.GetComponent<game::MRS_Manager>()) {
            // The moveDistance of 2 across shows up as -2 on z.
            EXPECT_NEAR(m->targetPosition.z - m->defaultPosition.z, -2.f, 1e-4f);
        }
    });
}

TEST_F(BuiltMovers, ACoinIsAVolumeWhoseFirstChildIsTheCoinSeen) {
    SceneObject& level = Build(R"({"type":"straight","length":8,"coins":2})");
    int coins = 0;
    Walk(level, [&](SceneObject& o) {
        // The return and the ASSERT below leave only this one visit; the walk goes on to the next
        // object.
        if (!o.CompareTag("Coin")) return;
        ++coins;
        EXPECT_NE(o.GetComponent<game::CoinEnabler>(), nullptr);
        EXPECT_EQ(o.GetComponent<engine::MeshRenderer>(), nullptr);
        // Child(0) is read just below, so a coin without children must stop here.
        ASSERT_GT(o.ChildCount(), 0);
        EXPECT_NE(o.Child(0).GetComponent<engine::MeshRenderer>(), nullptr);
    });
    EXPECT_EQ(coins, 2);
}

// The world round the track is the level's last child: one batch of shapes, nothing a horse can touch.
TEST_F(BuiltMovers, TheSceneryIsOneBatchWithNoColliderAsTheLevelsLastChild) {
    SceneObject& level = Build(R"({"type":"straight","length":8},{"type":"jump"},{"type":"turn","direction":"left"})");
    // The scenery is found by its place, so anything added to the level after it would break this
    // test.
    SceneObject& scenery = level.Child(level.ChildCount() - 1);
    EXPECT_EQ(scenery.Name(), content::kSceneryObject);
    const auto* batch = scenery.GetComponent<engine::MeshBatch>();
    ASSERT_NE(batch, nullptr);
    ASSERT_NE(batch->Shapes(), nullptr);
    EXPECT_GT(batch->Shapes()->size(), 100u);
    // Walk visits the object it is given before its children, so the scenery itself is checked
    // too.
    Walk(scenery, [](SceneObject& o) {
        EXPECT_EQ(o.GetComponent<engine::BoxCollider>(), nullptr) << o.Name();
        EXPECT_EQ(o.GetComponent<engine::Rigidbody>(), nullptr) << o.Name();
    });
}

} // namespace
