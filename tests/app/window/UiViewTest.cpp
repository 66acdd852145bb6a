// UiView: a control scaled for its pop-in is drawn, and clicked, at its scaled size; a panel
// over the menu takes the clicks meant for what lies under it; the store's list scrolls its last
// coats into reach.
#include <gtest/gtest.h>

#include "app/window/UiView.h"
#include "content/GameContent.h"
#include "content/scenes/UiKit.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "game/foundation/Strings.h"
#include "support/EngineFixture.h"

using namespace content::ui;

// A view holds what its last Gather saw. After any change to the scene the tests gather again
// before they ask what is drawn or which button is under a point.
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
    // The button's centre was 50 right of the box's and is now 25 right of it, at x = 295, and it
    // is 50 wide: 270 to 320. So 290 hits it, while 340, inside it at full size, now misses.
    EXPECT_EQ(view.ButtonAt({290.f, 480.f}), &button);   // the button moved in towards the centre
    EXPECT_EQ(view.ButtonAt({340.f, 480.f}), nullptr);

    box.GetTransform().SetLocalScale(engine::Vec3{0.f});
    view.Gather(GetEngine(), 540, 960);
    EXPECT_TRUE(view.Elements().empty());
    EXPECT_EQ(view.ButtonAt({270.f, 480.f}), nullptr);
}

TEST_F(UiViewTest, AHeldButtonSinksAndDarkensWithItsCaptionWhileItsNeighbourStaysAsItWas) {
    engine::SceneObject& canvas = CanvasRoot(GetEngine(), "Canvas");
    engine::Button& held = Button(canvas, "Held", {270.f, 480.f}, "开始", {}, {200.f, 60.f});
    Button(canvas, "Other", {270.f, 300.f}, "关闭", {}, {200.f, 60.f});
    desktop::UiView view;
    // Finds an element by its own object's name or its parent's, since a caption may sit on a
    // child of the button. It returns a copy, so the pictures from before and after can still be
    // compared once the view has been gathered anew.
    auto drawn = [&view](const char* name, desktop::UiShape shape) {
        for (const desktop::UiElement& e : view.Elements())
            if (e.shape == shape && e.object && (e.object->Name() == name || (e.object->Parent() && e.object->Parent()->Name() == name)))
                return e;
        ADD_FAILURE() << name << " is not drawn";
        // Lets the test run on after the failure is recorded, with an empty element in place of a
        // dangling one.
        return desktop::UiElement{shape, {}, {}};
    };
    view.Gather(GetEngine(), 540, 960);
    const desktop::UiElement face = drawn("Held", desktop::UiShape::Button), caption = drawn("Held", desktop::UiShape::Text);
    const desktop::UiElement other = drawn("Other", desktop::UiShape::Button);

    held.SetHeld(true);
    view.Gather(GetEngine(), 540, 960);
    const desktop::UiElement down = drawn("Held", desktop::UiShape::Button), downCaption = drawn("Held", desktop::UiShape::Text);
    EXPECT_LT(down.color.r, face.color.r * 0.9f);
    EXPECT_LT(downCaption.color.g, caption.color.g) << "its caption darkens with it";
    EXPECT_FLOAT_EQ(down.color.a, face.color.a) << "darker, not see-through";
    EXPECT_GT(down.min.y, face.min.y) << "it sinks down the window";
    EXPECT_LT(down.max.x - down.min.x, face.max.x - face.min.x);
    EXPECT_GT(down.min.x, face.min.x) << "it shrinks about its middle, not its corner";
    // Asked at the middle of the sunken face: the smaller, lowered button must still take the
    // release of the press that sank it.
    EXPECT_EQ(view.ButtonAt((down.min + down.max) * 0.5f), &held) << "still the one under the finger";
    const desktop::UiElement otherNow = drawn("Other", desktop::UiShape::Button);
    EXPECT_EQ(otherNow.min, other.min);
    EXPECT_EQ(otherNow.color, other.color);

    // Letting go has to bring back the exact place and colour, so holding may not change the
    // button's own values step by step.
    held.SetHeld(false);
    view.Gather(GetEngine(), 540, 960);
    const desktop::UiElement up = drawn("Held", desktop::UiShape::Button);
    EXPECT_EQ(up.min, face.min);
    EXPECT_EQ(up.color, face.color);
}

TEST_F(UiViewTest, AClickOnAMenuButtonBehindTheOpenSignInReachesNothingUntilTheSignInCloses) {
    content::RegisterScenes(GetEngine());
    GetEngine().LoadSceneNow(std::string(game::Strings::mainMenu));
    // A fresh store has a prize due, so the sign-in opens over the menu; half a second pops it in,
    // before the interstitial it asks for comes up over it.
    RunSeconds(0.6);
    engine::SceneObject* store = GetEngine().Find("StoreBtn");   // below the sign-in's window
    engine::SceneObject* signIn = GetEngine().Find("SignInPanel");
    ASSERT_TRUE(store && signIn && signIn->ActiveInHierarchy());
    desktop::UiView view;
    // Looks among the drawn elements, not the clickable ones: the store button is still drawn
    // under the dimmed layer, and its place there is what a player would click.
    auto middleOf = [&view](const engine::SceneObject* object) {
        for (const desktop::UiElement& e : view.Elements())
            if (e.object == object) return (e.min + e.max) * 0.5f;
        ADD_FAILURE() << object->Name() << " is not drawn";
        return glm::vec2(0.f);
    };

    // The tall window matches the layout's shape; the wide one has room at its sides that the menu
    // does not fill.
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1280, 720}}) {
        view.Gather(GetEngine(), width, height);
        EXPECT_EQ(view.ButtonAt(middleOf(store)), nullptr) << width << "x" << height;
        // Looking a button up by name obeys the same rule as a click: one that is covered is not
        // found.
        EXPECT_EQ(view.TopButtonNamed("StoreBtn"), nullptr);
        // The dimmed layer covers the window's sides too, where a wide window shows the scene.
        EXPECT_EQ(view.ButtonAt({2.f, static_cast<float>(height) / 2.f}), nullptr);
        // Without this, a view that answered no clicks at all would pass the checks above.
        ASSERT_NE(view.TopButtonNamed("Claim"), nullptr);   // the panel itself still answers
    }

    signIn->SetActive(false);
    // The view still holds the open sign-in until it gathers again, and would go on blocking the
    // store button.
    view.Gather(GetEngine(), 540, 960);
    EXPECT_EQ(view.ButtonAt(middleOf(store)), store->GetComponent<engine::Button>());
    EXPECT_EQ(view.TopButtonNamed("StoreBtn"), store->GetComponent<engine::Button>());
}

TEST_F(UiViewTest, TheStoresLastCoatsAreOutOfReachUntilTheWheelScrollsTheListToThem) {
    content::RegisterScenes(GetEngine());
    GetEngine().LoadSceneNow(std::string(game::Strings::mainMenu));
    Frames(3);
    // Out of the way first, so that it cannot lie over the store's list.
    if (engine::SceneObject* signIn = GetEngine().Find("SignInPanel")) signIn->SetActive(false);
    // Pressed on the component itself, so opening the store does not depend on the click handling
    // under test.
    GetEngine().Find("/MenuCanvas/UiManager/StoreBtn")->GetComponent<engine::Button>()->Press();
    Frames(3);
    RunSeconds(1.0);   // the rows pop in, the store's interstitial comes
    for (const auto& root : GetEngine().SurvivingObjects().Roots())
        if (root->Name() == "UiCanvas_Inters") root->SetActive(false);   // closed, as a player would
    engine::SceneObject* item = GetEngine().Find("/MenuCanvas/StorePanel/ListView/List/Row6/Item30/Buy");
    ASSERT_NE(item, nullptr);
    engine::Button* buy = item->GetComponent<engine::Button>();
    desktop::UiView view;
    // Gathers first on each call, so the second call sees the list where the scrolling left it.
    auto middle = [&] {
        view.Gather(GetEngine(), 540, 960);
        for (const desktop::UiElement& e : view.Elements())
            if (e.object == item) return (e.min + e.max) * 0.5f;
        ADD_FAILURE() << "the last coat's button is not drawn";
        return glm::vec2(0.f);
    };

    const glm::vec2 before = middle();
    // 960 - 135 = 825: the button's middle lies in the bottom strip of the window, where the list
    // does not take clicks.
    EXPECT_GT(before.y, 960.f - 180.f * 0.75f) << "below the list's view, behind the way back";
    EXPECT_NE(view.ButtonAt(before), buy);
    // The point has to lie over the list for anything to scroll. The distance is large enough to
    // bring the last row into reach, and the content moves up the window, so y falls.
    ASSERT_TRUE(view.ScrollAt({270.f, 480.f}, 1000.f));
    const glm::vec2 after = middle();
    EXPECT_LT(after.y, before.y);
    EXPECT_EQ(view.ButtonAt(after), buy);
}

TEST_F(UiViewTest, AButtonAskedForWithItsParentsNameIsOnlyTheOneUnderThatParent) {
    content::RegisterScenes(GetEngine());
    GetEngine().LoadSceneNow(std::string(game::Strings::mainMenu));
    RunSeconds(0.6);   // the sign-in popped in over the menu: its corner cross is a "Close" held by its claim button
    engine::SceneObject* claim = GetEngine().Find("SignInPanel")->FindChild("Box/Claim");
    ASSERT_TRUE(claim);
    desktop::UiView view;
    view.Gather(GetEngine(), 540, 960);
    // The part before the slash names the direct parent, which tells this cross from any other
    // button called Close.
    EXPECT_EQ(view.TopButtonNamed("Claim/Close"), claim->FindChild("Close")->GetComponent<engine::Button>());
    // A longer path is matched through every parent it names and has to lead to the same button.
    EXPECT_EQ(view.TopButtonNamed("Box/Claim/Close"), claim->FindChild("Close")->GetComponent<engine::Button>());
    EXPECT_EQ(view.TopButtonNamed("StorePanel/Close"), nullptr) << "the store is not open";
    // An empty parent name matches nothing; it is not taken to mean any parent.
    EXPECT_EQ(view.TopButtonNamed("/Close"), nullptr);
}
