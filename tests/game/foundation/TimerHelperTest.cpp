// TimerHelper: a 30-second countdown that ends by announcing its button and hiding itself.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/runtime/Engine.h"
#include "game/foundation/TimerHelper.h"
#include "tests/game/foundation/FoundationFixture.h"

using namespace game;
using namespace foundation_tests;

namespace {

// Drives a TimerHelper frame by frame and checks the text it shows and the ButtonClick event it
// sends at the end. The fixture's probe listens on the bus and notes the index carried by the
// event and whether the timer's object was still active at that moment. A step of 0.03 does not
// divide a second evenly: 33 frames make 0.99 and fall short, so the tests count in blocks of 34.
constexpr double kStep = 0.03;          // seconds per frame
constexpr int kFramesPerSecond = 34;    // 34 * 0.03 = 1.02: the first sum to reach a second

} // namespace

class Countdown : public FoundationFixture {
protected:
    Countdown() {
        timer.Index = 3;
        EventManager::Instance().RegisterClientEventListener(ClientEventType::ButtonClick, &button);
        button.onEvent = [this](ClientEventType, const EventParams& param) {
            indices.push_back(std::get<int>(param.at(0)));
            activeWhenAnnounced = timerObject.ActiveSelf();
        };
    }
    // The probe is a member and is destroyed before the base fixture, so it leaves the bus here,
    // while it still exists.
    ~Countdown() override {
        EventManager::Instance().UnRegisterClientEventListener(ClientEventType::ButtonClick, &button);
    }

    // Must stay ahead of timer, whose initializer adds the component to this object.
    engine::SceneObject& timerObject = GetEngine().CreateObject("Timer");
    TimerHelper& timer = timerObject.AddComponent<TimerHelper>();
    Probe button{"button", std::make_shared<std::vector<std::string>>()};
    std::vector<int> indices;
    bool activeWhenAnnounced = false;
};

TEST_F(Countdown, EachShownSecondTakes34FramesSinceTheExcessIsDropped) {
    Frames(kFramesPerSecond - 1, kStep);
    EXPECT_EQ(timer.TotalTime, 30);
    EXPECT_TRUE(timer.displayed.empty());
    Frame(kStep);
    EXPECT_EQ(timer.displayed, "00:29");
    // Had the excess of 0.02 been carried over, these 33 frames would reach 0.02 + 0.99 = 1.01 and
    // the count would already stand at 28.
    Frames(kFramesPerSecond - 1, kStep);
    EXPECT_EQ(timer.TotalTime, 29);
    Frame(kStep);
    EXPECT_EQ(timer.displayed, "00:28");
}

TEST_F(Countdown, AtZeroItAnnouncesItsIndexOnceAndHidesItsObjectInTheSameFrame) {
    // 29 * 34 + 33 = 1019 frames, one short of the thirtieth second.
    Frames(29 * kFramesPerSecond + kFramesPerSecond - 1, kStep);
    EXPECT_EQ(timer.displayed, "00:01");
    EXPECT_TRUE(indices.empty());
    Frame(kStep);
    EXPECT_EQ(timer.displayed, "00:00");
    EXPECT_EQ(indices, std::vector<int>{3});
    // The event goes out before the object is hidden, so its listener still sees it active.
    EXPECT_TRUE(activeWhenAnnounced);
    EXPECT_FALSE(timerObject.ActiveSelf());
    Frames(100, kStep);
    EXPECT_EQ(indices.size(), 1u);
}

TEST_F(Countdown, ShowingTheObjectAgainRestartsTheCountAt30) {
    Frames(30 * kFramesPerSecond, kStep);
    ASSERT_FALSE(timerObject.ActiveSelf());
    timerObject.SetActive(true);
    // The count is back at 30 as soon as SetActive returns, before another frame runs.
    EXPECT_EQ(timer.TotalTime, 30);
    Frames(kFramesPerSecond, kStep);
    EXPECT_EQ(timer.displayed, "00:29");
}

TEST_F(Countdown, ThePauseHoldsTheCount) {
    GetEngine().Time().SetTimeScale(0.f);
    Frames(200, kStep);
    EXPECT_EQ(timer.TotalTime, 30);
    EXPECT_TRUE(timer.displayed.empty());
}

TEST_F(Countdown, MinutesTakeAsManyDigitsAsTheyNeed) {
    struct Case {
        int startAt;
        const char* shown;
    };
    // One second is counted off before the text is compared: 3601 becomes 3600, shown as "60:00",
    // and 6001 becomes 6000, shown as "100:00".
    const Case cases[] = {{3601, "60:00"}, {61, "01:00"}, {600, "09:59"}, {6001, "100:00"}};
    for (const Case& c : cases) {
        timer.TotalTime = c.startAt;
        Frames(kFramesPerSecond, kStep);
        EXPECT_EQ(timer.displayed, c.shown);
    }
}
