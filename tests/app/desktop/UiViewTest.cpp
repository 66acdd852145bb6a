// UiView: a control scaled for its pop-in is drawn, and clicked, at its scaled size.
#include <gtest/gtest.h>

#include "app/desktop/UiView.h"
#include "content/scenes/UiKit.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"

using namespace content::ui;

class UiViewTest : public testing_support::EngineFixture {};

TEST_F(UiViewTest, AScaledPanelAndWhatItHoldsShrinkAboutItsCentreAndAZeroScaleHidesThem) {
    engine::SceneObject& canvas = CanvasRoot(GetEngine(), "Canvas");
    engine::SceneObject& box = Panel(canvas, "Box", {1.f, 1.f, 1.f, 1.f}, true, {270.f, 480.f}, {200.f, 100.f});
    engine::Button& button = Button(box, "Ok", {320.f, 480.f}, "好", {}, {100.f, 100.f});
    desktop::UiView view;

    box.GetTransform().SetLocalScale(engine::Vec3{0.5f});
    view.Gather(GetEngine(), 540, 960);
    const desktop::UiElement& drawn = view.Elements().front();
    EXPECT_FLOAT_EQ(drawn.min.x, 220.f);   // 200 wide about x 270: 100 wide
    EXPECT_FLOAT_EQ(drawn.max.x, 320.f);
    EXPECT_FLOAT_EQ(drawn.min.y, 455.f);
    EXPECT_EQ(view.ButtonAt({290.f, 480.f}), &button);   // the button moved in towards the centre
    EXPECT_EQ(view.ButtonAt({340.f, 480.f}), nullptr);

    box.GetTransform().SetLocalScale(engine::Vec3{0.f});
    view.Gather(GetEngine(), 540, 960);
    EXPECT_TRUE(view.Elements().empty());
    EXPECT_EQ(view.ButtonAt({270.f, 480.f}), nullptr);
}
