// The race camera: still before the start, following while racing, the finishing view after.
#include <gtest/gtest.h>

#include "engine/math/MathUtil.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/GameManager.h"
#include "game/race/RaceSceneFixture.h"
#include "game/track/CameraFollowRotate.h"

namespace race_tests {
namespace {

using engine::math::Approximately;
using engine::math::Euler;

// Runs the camera's follow component against a hand-placed horse and checks where one frame puts
// the camera and how far it turns. The constructor builds the horse, its look-back point and the
// camera; the tests set loadLevel, startPlaying and finished on the GameManager, run a frame and
// read the camera's transform. With neither flag raised the pose is kept. The position is expected
// in full after a single frame, while the rotation covers a share of the way that grows with the
// frame's length.
class CameraFollow : public testing_support::EngineFixture {
protected:
    CameraFollow() {
        horse = &GetEngine().CreateObject("Player");
        horse->GetTransform().SetPosition({2.f, 0.5f, 10.f});
        horse->GetTransform().SetEulerAngles({0.f, 90.f, 0.f});   // facing +x, so its right is -z
        lookBack = &horse->CreateChild("BackwardPoint");
        lookBack->GetTransform().SetLocalPosition({0.f, 0.f, 8.f});
        camera = &GetEngine().CreateObject("Camera");
        // This starting place matches none of the places expected once the race runs, so a frame
        // that failed to move the camera would show.
        camera->GetTransform().SetPosition({0.f, 7.f, -3.f});
        follow = &camera->AddComponent<game::CameraFollowRotate>();
        follow->Player = *horse;
        follow->backwardPoint = *lookBack;
        follow->forwardAngleOffset = {15.f, 0.f, 0.f};
        follow->forwardOffSet = {0.f, 3.f, -6.f};
        follow->backwardOffset = {0.f, 2.5f, -4.f};
    }
    game::GameManager& Game() { return game::GameManager::Instance(); }
    [[nodiscard]] Vec3 CameraAt() const { return camera->GetTransform().Position(); }

    SceneObject* horse = nullptr;
    SceneObject* lookBack = nullptr;
    SceneObject* camera = nullptr;
    game::CameraFollowRotate* follow = nullptr;
};

TEST_F(CameraFollow, BeforeTheStartItKeepsItsPose) {
    const engine::Quat pose = camera->GetTransform().Rotation();
    Frames(10);
    horse->GetTransform().Translate({0.f, 0.f, 5.f});
    Frames(10);
    EXPECT_TRUE(Approximately(CameraAt(), {0.f, 7.f, -3.f}));
    EXPECT_TRUE(Approximately(camera->GetTransform().Rotation(), pose));
}

TEST_F(CameraFollow, OnLevelIndicesTwoAndThreeItStandsFourAboveAndToTheHorsesRight) {
    for (int index : {2, 3}) {
        for (bool finished : {false, true}) {
            Game().loadLevel = index;
            Game().startPlaying = !finished;
            Game().finished = finished;
            Frame();
            // The horse stands at (2, 0.5, 10) with its right along -z, so 0.6 to the right gives
            // z 9.4. The scene's own offsets would give y 3.5 while racing, so they play no part
            // at these indices.
            EXPECT_TRUE(Approximately(CameraAt(), Vec3{2.f, 4.5f, 10.f - 0.6f}))
                << "index " << index << (finished ? " after the finish" : " racing");
        }
    }
}

TEST_F(CameraFollow, OtherLevelsUseTheScenesOffsetsInWorldAxes) {
    for (int index : {0, 1, 4}) {
        Game().loadLevel = index;
        Game().startPlaying = true;
        Game().finished = false;
        Frame();
        // An offset of (0, 3, -6) turned with the horse would put the camera at (-4, 3.5, 10)
        // instead.
        EXPECT_TRUE(Approximately(CameraAt(), Vec3{2.f, 3.5f, 4.f})) << index;   // not turned with the horse
        Game().startPlaying = false;
        Game().finished = true;
        Frame();
        EXPECT_TRUE(Approximately(CameraAt(), Vec3{2.f, 3.f, 6.f})) << index;
    }
}

TEST_F(CameraFollow, TheFinishingViewTurnsFasterThanTheFollowing) {
    const float dt = 0.1f;
    const engine::Quat start = camera->GetTransform().Rotation();
    const engine::Quat follows = horse->GetTransform().Rotation() * Euler(15.f, 0.f, 0.f);
    // The finishing view is the direction from the horse to its look-back point, 8 units along +x,
    // not a direction taken from the camera's own place.
    const engine::Quat looks =
        engine::math::LookRotation(lookBack->GetTransform().Position() - horse->GetTransform().Position());

    Game().startPlaying = true;
    Frame(dt);
    EXPECT_TRUE(Approximately(camera->GetTransform().Rotation(), engine::math::Slerp(start, follows, 3.f * dt)));

    // Both turns start from the same rotation, so their shares of the way compare directly: 0.3
    // for following, 0.5 for finishing.
    camera->GetTransform().SetRotation(start);
    Game().startPlaying = false;
    Game().finished = true;
    Frame(dt);
    EXPECT_TRUE(Approximately(camera->GetTransform().Rotation(), engine::math::Slerp(start, looks, 5.f * dt)));

    // A long frame's fraction above one lands on the view.
    camera->GetTransform().SetRotation(start);
    Frame(0.25);
    EXPECT_TRUE(Approximately(camera->GetTransform().Rotation(), looks));
}

} // namespace
} // namespace race_tests
