// The leader's crown: points rising all round its band, never a flat gold disc, and drawn over
// whichever horse leads, and over no other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include "app/desktop/BotRace.h"
#include "app/window/CrownModel.h"
#include "app/window/SceneView.h"
#include "engine/log/Log.h"
#include "engine/process/ProcessState.h"
#include "engine/runtime/Engine.h"
#include "game/race/TaskManager.h"

using namespace desktop;

namespace {

// The highest and lowest a part reaches in the crown's box, and where it stands.
struct Reach {
    float low = 1e9f, high = -1e9f;
    glm::vec3 centre{0.f};
};

Reach ReachOf(const CrownPart& part) {
    Reach r;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 p = part.local * glm::vec4(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f, 1.f);
        r.low = std::min(r.low, p.y);
        r.high = std::max(r.high, p.y);
    }
    r.centre = glm::vec3(part.local[3]);
    return r;
}

} // namespace

TEST(CrownModel, RisesInPointsAllRoundItsBandRatherThanLyingFlat) {
    const auto parts = CrownModel::Posed(0.0);
    std::set<int> pointSectors;   // fifths of the circle that hold a point
    for (const CrownPart& part : parts) {
        const Reach r = ReachOf(part);
        if (r.low < CrownModel::kBandTop && r.high > CrownModel::kBandTop + 0.3f && std::hypot(r.centre.x, r.centre.z) > 0.3f)
            pointSectors.insert(static_cast<int>(std::floor((std::atan2(r.centre.z, r.centre.x) + 3.1416f) / 6.2832f * kCrownPoints)) % kCrownPoints);
    }
    EXPECT_EQ(pointSectors.size(), static_cast<size_t>(kCrownPoints)) << "points rising from the band, one in each fifth";

    // It turns with the clock, so that its points catch the light.
    EXPECT_NE(CrownModel::Posed(0.0)[2].local, CrownModel::Posed(1.0)[2].local);
}

TEST(CrownModel, SeenFromStraightAboveItStandsUpInThePictureOverItsHorse) {
    // A camera high over the horse, the top of its picture ahead (+z): a crown lying flat would
    // show only its round top, a disc; stood up towards the picture's top it shows its points.
    const glm::mat4 box = glm::scale(glm::translate(glm::mat4(1.f), {2.f, 1.f, 5.f}), {0.34f, 0.24f, 0.34f});
    const glm::mat4 placed = CrownModel::Facing(box, {2.f, 9.f, 4.f}, {0.f, 0.f, 1.f});
    const glm::vec3 up = glm::normalize(glm::vec3(placed[1]));
    EXPECT_GT(up.z, 0.8f) << "its up follows the picture's up";
    EXPECT_GT(placed[3].y, box[3].y) << "it floats over the object";
    EXPECT_GT(glm::determinant(glm::mat3(placed)), 0.f) << "a mirrored crown would turn its faces inside out";
}

TEST(CrownModel, IsDrawnOverTheLeadingHorseAndNoOther) {
    engine::ProcessState::ResetAll();
    engine::Log::SetStderrEnabled(false);
    int shown = 0, strays = 0, missing = 0;
    {
        BotRaceOptions options;
        options.choice = {3, "normal"};
        BotRace race(options);
        ASSERT_TRUE(race.Ready());
        engine::Engine& engine = race.GetEngine();
        const auto* tm = engine.FindObjectOfType<game::TaskManager>();
        ASSERT_NE(tm, nullptr);
        SceneView view;
        for (int frame = 0; race.GameSeconds() < 12.0; ++frame) {
            race.Step();
            if (frame % 15) continue;
            view.Gather(engine, 540.f / 960.f);
            for (const auto* crown : {&tm->playCrown, &tm->AICrown1, &tm->AICrown2}) {
                const engine::SceneObject* object = crown->Get();
                if (!object) continue;
                const engine::Vec3 at = object->GetTransform().Position();
                const auto near = std::count_if(view.items.begin(), view.items.end(), [&](const DrawItem& item) {
                    return glm::distance(glm::vec3(item.model[3]), at) < 0.5f;
                });
                if (object->ActiveInHierarchy()) {
                    ++shown;
                    if (near != kCrownPartCount) ++missing;
                } else if (near > 0) {
                    ++strays;
                }
            }
        }
    }
    engine::ProcessState::ResetAll();
    engine::Log::SetStderrEnabled(true);
    EXPECT_GT(shown, 10) << "no horse led with its crown on";
    EXPECT_EQ(missing, 0) << "a leader's crown not drawn whole";
    EXPECT_EQ(strays, 0) << "a crown drawn over a horse that does not lead";
}
