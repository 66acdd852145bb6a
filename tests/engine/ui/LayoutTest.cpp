// Layout: rectangles on a portrait canvas, group alpha and the canvas scaler's blend.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace testing_support;

class Layout : public EngineFixture {};

TEST_F(Layout, AFixedControlSitsAtItsAnchorAndAStretchedOneFollowsItsParent) {
    SceneObject& canvas = GetEngine().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    SceneObject& panel = canvas.CreateChild("Panel");
    auto& panelRect = panel.AddComponent<RectTransform>();
    panelRect.SetAnchors({0, 0}, {1, 1});   // full screen, 20 pixels in on each side
    // With stretched anchors the size is added to the span between them: 540 - 40 = 500 wide and
    // 960 - 40 = 920 high. The default pivot splits the difference evenly, which puts the lower
    // corner at (20, 20).
    panelRect.SetSize(-40, -40);
    SceneObject& pause = panel.CreateChild("PauseBtn");
    auto& pauseRect = pause.AddComponent<RectTransform>();
    pauseRect.SetAnchor({1, 1});            // top right corner
    pauseRect.SetPivot({1, 1});
    pauseRect.SetSize(80, 60);
    // The offset runs from the anchor to the pivot. The panel's top right corner is (20 + 500, 20
    // + 920) = (520, 940), so the button's own top right corner lands on (510, 930), and its size
    // of 80 by 60 puts the minimum at (430, 870).
    pauseRect.SetAnchoredPosition({-10, -10});

    const UiRect p = panelRect.RectOnCanvas({540, 960});
    EXPECT_EQ(p.min, Vec2(20, 20));
    EXPECT_EQ(p.size, Vec2(500, 920));
    const UiRect b = pauseRect.RectOnCanvas({540, 960});
    EXPECT_EQ(b.Max(), Vec2(510, 930));
    EXPECT_EQ(b.min, Vec2(430, 870));
    // The lookup climbs from the button past the panel, which has no Canvas of its own.
    EXPECT_EQ(Canvas::Of(pause), canvas.GetComponent<Canvas>());
}

TEST_F(Layout, TheScalerBlendsWidthAndHeightRatiosInLogSpace) {
    CanvasScaler& scaler = GetEngine().CreateObject("Canvas").AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({720, 1280});
    struct Case {
        float match;
        Vec2 screen;
        float expected;
    };
    // Match 0 takes the width ratio and 1 the height ratio. A 1440 by 1280 screen gives 1440 / 720
    // = 2 and 1280 / 1280 = 1; halfway between them in log space is the square root of 2, about
    // 1.414, where a linear blend would give 1.5.
    const Case cases[] = {
        {0.f, {1080, 1920}, 1.5f},
        {1.f, {1440, 1280}, 1.f},
        {0.f, {1440, 1280}, 2.f},
        {0.5f, {1440, 1280}, std::sqrt(2.f)},
        {3.f, {1440, 1280}, 1.f},   // match clamps to 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.match);
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFactor(c.screen), c.expected, 1e-5f);
    }
}

TEST_F(Layout, GroupAlphasMultiplyAndClampAndAScrollPositionStaysWithinZeroToOne) {
    SceneObject& root = GetEngine().CreateObject("Canvas");
    root.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    SceneObject& child = root.CreateChild("Tip");
    auto& own = child.AddComponent<CanvasGroup>();
    own.SetAlpha(1.5f);
    EXPECT_EQ(own.Alpha(), 1.f);
    own.SetAlpha(0.5f);
    // The child's 0.5 times the canvas's 0.5.
    EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(child), 0.25f);

    ScrollRect& scroll = root.AddComponent<ScrollRect>();
    scroll.SetVerticalNormalizedPosition(7.f / 7.f + 0.5f);
    EXPECT_EQ(scroll.VerticalNormalizedPosition(), 1.f);
    scroll.SetVerticalNormalizedPosition(-0.1f);
    EXPECT_EQ(scroll.VerticalNormalizedPosition(), 0.f);
    // NaN compares false with everything, so a clamp built on comparisons alone could let it
    // through; it has to end up as 0.
    scroll.SetVerticalNormalizedPosition(std::nanf(""));
    EXPECT_EQ(scroll.VerticalNormalizedPosition(), 0.f);
}

TEST_F(Layout, AnExpandingScalerFitsTheWholeReferenceLayoutOnAnyScreenShape) {
    CanvasScaler& scaler = GetEngine().CreateObject("Canvas").AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({540, 960});
    // Expand takes the smaller of the two ratios, so neither side of the reference layout is cut
    // off.
    scaler.SetMatchMode(engine::ScreenMatchMode::Expand);
    EXPECT_FLOAT_EQ(scaler.ScaleFactor({1080, 1920}), 2.f);
    EXPECT_FLOAT_EQ(scaler.ScaleFactor({960, 540}), 0.5625f);   // landscape: the height decides
    // Dividing the screen by 0.5625 gives a canvas of about 1707 by 960: the height matches the
    // reference exactly and the width has room to spare.
    const Vec2 canvas = scaler.CanvasSize({960, 540});
    EXPECT_GE(canvas.x, 540.f);
    EXPECT_FLOAT_EQ(canvas.y, 960.f);
    // The ratios are 1080 / 540 = 2 and 4000 / 960, about 4.17.
    EXPECT_FLOAT_EQ(scaler.ScaleFactor({1080, 4000}), 2.f);   // a tall one: the width decides
}
