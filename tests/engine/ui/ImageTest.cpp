// Images: the fill of experience and quest bars stays within 0..1 whatever the game divides.
#include <gtest/gtest.h>

#include <limits>

#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace testing_support;

class Images : public EngineFixture {};

TEST_F(Images, TheFillAmountIsClampedToZeroToOne) {
    struct Case {
        float set, expected;
    };
    const Case cases[] = {
        {0.35f, 0.35f},
        {0.f, 0.f},
        {1.f, 1.f},
        {-0.2f, 0.f},
        {1.7f, 1.f},
        {std::numeric_limits<float>::infinity(), 1.f},
        {-std::numeric_limits<float>::infinity(), 0.f},
        {std::numeric_limits<float>::quiet_NaN(), 0.f},   // 0/0 experience into a level of 0
    };
    Image& bar = GetEngine().CreateObject("ExpFillBar").AddComponent<Image>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        bar.SetFillAmount(c.set);
        EXPECT_EQ(bar.FillAmount(), c.expected);
    }
}
