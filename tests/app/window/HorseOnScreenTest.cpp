// HorseOnScreen: the player's horse's box on a picture is where the camera sees the drawn horse,
// shrinks as the camera draws away, is cut at the picture's edge, and is empty when the camera
// cannot see the player's horse at all.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string_view>

#include <glm/trigonometric.hpp>

#include "app/window/HorseOnScreen.h"
#include "content/horses/HorseBuilder.h"
#include "content/look/Palette.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/Tags.h"
#include "support/EngineFixture.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

class HorseOnScreenTest : public testing_support::EngineFixture {
protected:
    // A camera looking straight down from that height over the world's origin, its top towards +z.
    engine::Transform& LookDownFrom(float height) {
        engine::SceneObject& cam = GetEngine().CreateObject("Main Camera");
        cam.SetTag(engine::Camera::kMainTag);
        cam.AddComponent<engine::Camera>().SetFieldOfView(60.f);
        cam.GetTransform().SetPosition({0.f, height, 0.f});
        cam.GetTransform().SetEulerAngles({90.f, 0.f, 0.f});
        return cam.GetTransform();
    }
    engine::SceneObject& Horse(std::string_view tag, engine::Vec3 at) {
        engine::SceneObject& holder = GetEngine().CreateObject("AllPlayers");
        return content::BuildHorse(holder, "Horse", tag, at, content::Palette::OwnLook());
    }
    std::optional<desktop::ScreenBox> Box() { return desktop::PlayerHorseBox(GetEngine(), kWidth, kHeight); }
};

} // namespace

TEST_F(HorseOnScreenTest, AHorseStraightBelowIsCentredLongerThanWideAndHalvesWhenTheCameraIsTwiceAsFar) {
    engine::Transform& cam = LookDownFrom(5.f);
    Horse(game::Tags::playerTag, {0.f, 0.f, 0.f});
    const auto near = Box();
    ASSERT_TRUE(near);
    EXPECT_NEAR(near->x + near->w / 2.f, kWidth / 2.f, 1.f);
    // Its head, up the picture, reaches a little further from its middle than its tail does.
    EXPECT_LT(near->y + near->h / 2.f, kHeight / 2.f - 2.f);
    EXPECT_GT(near->y + near->h / 2.f, kHeight / 2.f - 12.f);
    EXPECT_GT(near->h, 2.5f * near->w);   // seen from above, the length runs up the picture
    EXPECT_FLOAT_EQ(near->Smaller(), near->w);

    cam.SetPosition({0.f, 10.f, 0.f});
    const auto far = Box();
    ASSERT_TRUE(far);
    // Its widest part, the back, stands half a unit above its middle: not quite a half.
    EXPECT_NEAR(far->w / near->w, (5.f - 0.5f) / (10.f - 0.5f), 0.02f);
}

TEST_F(HorseOnScreenTest, AHorseAtThePicturesEdgeIsCutThere) {
    LookDownFrom(5.f);
    // Half the picture's width at the horse's depth, so its middle sits on the right edge.
    Horse(game::Tags::playerTag, {5.f * std::tan(glm::radians(30.f)) * kWidth / kHeight, 0.f, 0.f});
    const auto box = Box();
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->x + box->w, static_cast<float>(kWidth));
    EXPECT_GT(box->w, 5.f);
}

TEST_F(HorseOnScreenTest, NothingIsMeasuredWhenTheCameraCannotSeeThePlayersHorse) {
    struct Case {
        const char* what;
        std::string_view tag;
        engine::Vec3 at;
        bool putAway;
    };
    const Case cases[] = {
        {"only an opponent in the scene", game::Tags::AITag, {0.f, 0.f, 0.f}, false},
        {"the horse put away for its rag doll", game::Tags::playerTag, {0.f, 0.f, 0.f}, true},
        {"the horse above the camera", game::Tags::playerTag, {0.f, 8.f, 0.f}, false},
        {"the horse far off the picture", game::Tags::playerTag, {30.f, 0.f, 0.f}, false},
    };
    for (const Case& c : cases) {
        Restart();
        LookDownFrom(5.f);
        engine::SceneObject& horse = Horse(c.tag, c.at);
        if (c.putAway) horse.SetActive(false);
        EXPECT_FALSE(Box()) << c.what;
    }
}
