// Sliders: the race's progress bars, which must never show a value outside their range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/runtime/Engine.h"
#include "engine/ui/Slider.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace testing_support;

class Sliders : public EngineFixture {
protected:
    Slider& slider = GetEngine().CreateObject("ProgressBar").AddComponent<Slider>();
};

TEST_F(Sliders, AValueIsClampedToTheRangeAndRoundedWithWholeNumbers) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {0, 29, false, 12.5f, 12.5f},   // a course of 29 units, part run
        {0, 29, false, -3, 0},          // a horse behind its start
        {0, 29, false, 40, 29},         // past the finish
        {0, 29, false, inf, 29},
        {0, 29, false, nan, 0},
        {0, 29, true, 12.5f, 13},       // halves round away from zero
        {0, 29, true, 28.7f, 29},
        {-5, -1, false, 0, -1},
        {2, 2, false, 7, 2},            // an empty range holds its one value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "] whole " << c.whole << " set " << c.set);
        Slider& s = GetEngine().CreateObject("bar").AddComponent<Slider>();
        s.SetMinValue(c.min);
        s.SetMaxValue(c.max);
        s.SetWholeNumbers(c.whole);
        s.SetValue(c.set);
        EXPECT_EQ(s.Value(), c.expected);
    }
}

TEST_F(Sliders, NarrowingTheRangePullsTheValueInAndABackwardsMaximumBecomesTheMinimum) {
    slider.SetMaxValue(29);
    slider.SetValue(20);
    slider.SetMaxValue(10);
    EXPECT_EQ(slider.Value(), 10);
    slider.SetMinValue(15);
    EXPECT_EQ(slider.MaxValue(), 15);
    EXPECT_EQ(slider.Value(), 15);
    slider.SetMaxValue(5);
    EXPECT_EQ(slider.MaxValue(), 15);
    EXPECT_EQ(slider.NormalizedValue(), 0.f);
}

TEST_F(Sliders, ListenersHearRealChangesOnlyAndNotTheSilentSetter) {
    slider.SetMaxValue(10);
    std::vector<float> heard;
    slider.AddListener([&](float v) { heard.push_back(v); });
    slider.SetValue(4);
    slider.SetValue(4);
    slider.SetValue(20);   // clamped to 10
    slider.SetValue(30);   // still 10: no change
    slider.SetValueWithoutNotify(2);
    EXPECT_EQ(heard, (std::vector<float>{4, 10}));
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.2f);
}
