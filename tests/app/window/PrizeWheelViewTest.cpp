// The prize wheel as the window draws it: it turns forward while it spins, slowing, and comes to
// rest with the prize it paid under its pointer, whatever sector it rested on before, in sight
// beside the pop-up that tells the prize.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/window/UiView.h"
#include "content/GameContent.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/Strings.h"
#include "game/progression/SpiningWheel.h"
#include "game/progression/SpiningWheelFace.h"
#include "tests/game/progression/QuestFixture.h"

namespace {

constexpr double kPopInSeconds = 0.8;   // longer than the wheel panel takes to grow to its size

class PrizeWheelView : public quest_tests::QuestFixture {
protected:
    PrizeWheelView() {
        content::RegisterScenes(GetEngine());
        GetEngine().LoadSceneNow(std::string(game::Strings::mainMenu));
        Frame();
        EXPECT_TRUE(GetEngine().Find("WheelBtn")->GetComponent<engine::Button>()->Press());
        Frame(kPopInSeconds);   // the panel pops in before it is spun, as a player sees it
        wheel = GetEngine().FindObjectOfType<game::SpiningWheel>();
        face = GetEngine().FindObjectOfType<game::SpiningWheelFace>();
    }

    void UntilRested() {
        for (int i = 0; i < 600 && wheel->isSpinning; ++i) Frame();
        ASSERT_FALSE(wheel->isSpinning);
        Frame();
    }

    struct Seen {
        std::string prize;    // the prize drawn nearest the pointer's tip
        float distance;       // window pixels from the tip
        bool covered;         // the prize's pop-up lies over it
    };
    Seen PrizeUnderPointer(int width, int height) {
        view.Gather(GetEngine(), width, height);
        glm::vec2 tip{0.f};
        const desktop::UiElement* popUp = nullptr;
        for (const desktop::UiElement& e : view.Elements()) {
            if (e.object->Name() == "Pointer") tip = {(e.min.x + e.max.x) * 0.5f, e.max.y};
            if (e.object->Name() == "Box" && e.object->Parent()->Name() == "PrizePanel") popUp = &e;
        }
        Seen best{"", 1e9f, false};
        for (const desktop::UiElement& e : view.Elements()) {
            if (e.shape != desktop::UiShape::Text || e.object->Name() != "Coins" || e.object->Parent()->Name().rfind("Sector", 0) != 0)
                continue;
            const glm::vec2 middle = (e.min + e.max) * 0.5f;
            const float d = glm::distance(middle, tip);
            if (d < best.distance)
                best = {*e.text, d, popUp && middle.x > popUp->min.x && middle.x < popUp->max.x && middle.y > popUp->min.y && middle.y < popUp->max.y};
        }
        return best;
    }

    desktop::UiView view;
    game::SpiningWheel* wheel = nullptr;
    game::SpiningWheelFace* face = nullptr;
};

TEST_F(PrizeWheelView, EverySpinRestsWithThePrizeItPaidUnderThePointer) {
    ASSERT_TRUE(wheel && face);
    // Each number of steps once, in an order that starts every spin from another resting place.
    for (const int steps : {52, 49, 59, 55, 50, 57, 54, 51, 58, 53, 56}) {
        SCOPED_TRACE(steps);
        wheel->StartSpinning(steps);
        UntilRested();
        for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1280, 720}}) {
            const Seen seen = PrizeUnderPointer(width, height);
            EXPECT_EQ(seen.prize, std::to_string(wheel->totalReward)) << width << "x" << height;
            EXPECT_LT(seen.distance, static_cast<float>(height) * 0.12f) << "the prize stands just under the tip";
            EXPECT_FALSE(seen.covered) << "the prize's pop-up hides the sector that paid";
        }
    }
}

TEST_F(PrizeWheelView, ASpinTurnsTheFaceForwardEveryFrameAndSlowsTowardsTheEnd) {
    ASSERT_TRUE(wheel && face);
    wheel->StartSpinning(50);
    std::vector<float> moves;
    std::vector<float> sectorAngles;   // sector 0's picture as drawn, in the first frames
    float last = face->ShownDegrees();
    while (wheel->isSpinning && moves.size() < 600) {
        Frame();
        moves.push_back(face->ShownDegrees() - last);
        last = face->ShownDegrees();
        if (moves.size() > 3) continue;
        view.Gather(GetEngine(), 540, 960);
        for (const desktop::UiElement& e : view.Elements())
            if (e.object->Name() == "Sector0" && e.shape == desktop::UiShape::Panel) sectorAngles.push_back(e.angle);
    }
    ASSERT_GT(moves.size(), 40u);
    // The spin's first two steps come before its first frame; from then on a step at most a frame.
    for (size_t i = 1; i + 1 < moves.size(); ++i) {
        EXPECT_GE(moves[i], 0.f) << "frame " << i << " turned back";
        EXPECT_LT(moves[i], 31.f) << "frame " << i << " jumped";
    }
    EXPECT_GT(moves[5], 4.f * moves[moves.size() - 3]) << "it slows before it rests";
    ASSERT_EQ(sectorAngles.size(), 3u);
    EXPECT_NE(sectorAngles[0], sectorAngles[1]) << "the sectors are drawn turned with the face";
    EXPECT_NE(sectorAngles[1], sectorAngles[2]);
}

} // namespace
