// UiLayers: window layers are folded into what lies beneath them with the colour their own fill
// would have given, nothing under an opaque one is drawn, and only plain whole-window
// rectangles count as layers.
#include <gtest/gtest.h>

#include <string>

#include "app/window/UiLayers.h"
#include "app/window/UiView.h"

using desktop::UiElement;
using desktop::UiLayers;
using desktop::UiShape;

namespace {

constexpr int kWidth = 540, kHeight = 960;

// Spans exactly the window, from corner to corner. The tests take this as the plain layer and
// change one property at a time.
UiElement WindowLayer(glm::vec4 colour) {
    UiElement e{UiShape::Panel, {0.f, 0.f}, {static_cast<float>(kWidth), static_cast<float>(kHeight)}};
    e.color = colour;
    return e;
}

// Opaque and unturned, so it can cover or bury what is beneath it unless a test changes that.
UiElement Box(glm::vec2 min, glm::vec2 max) {
    UiElement e{UiShape::Panel, min, max};
    e.color = {0.9f, 0.5f, 0.1f, 1.f};
    return e;
}

// What alpha blending the layer's own fill over a colour gives.
glm::vec3 Blend(glm::vec3 under, glm::vec4 layer) { return glm::vec3(layer) * layer.a + under * (1.f - layer.a); }

void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.r, b.r, 1e-5f);
    EXPECT_NEAR(a.g, b.g, 1e-5f);
    EXPECT_NEAR(a.b, b.b, 1e-5f);
}

} // namespace

TEST(UiLayersTest, StackedDimsFoldIntoWhatLiesBeneathThemAsTheirOwnFillsWouldHaveTintedIt) {
    const glm::vec4 board{0.1f, 0.12f, 0.2f, 0.85f}, dim{0.f, 0.f, 0.f, 0.7f};
    const std::vector<UiElement> elements{Box({10.f, 10.f}, {100.f, 60.f}), WindowLayer(board),
                                          Box({50.f, 200.f}, {490.f, 700.f}), WindowLayer(dim), Box({160.f, 600.f}, {380.f, 670.f})};
    UiLayers layers;
    layers.Plan(elements, kWidth, kHeight);

    // Neither layer is opaque, so the first element still shows through both and drawing has to
    // begin with it.
    EXPECT_EQ(layers.FirstDrawn(), 0u);
    for (size_t i = 0; i < elements.size(); ++i) EXPECT_EQ(layers.Folded(i), i == 1 || i == 3) << i;
    // The layers apply from the bottom up. The sky's red of 0.5 becomes 0.1 * 0.85 + 0.5 * 0.15 =
    // 0.16 under the board, then 0.16 * 0.3 = 0.048 under the dim; the other order would give
    // another colour.
    const glm::vec3 sky{0.5f, 0.8f, 1.f}, middle{0.9f, 0.5f, 0.1f};
    // The 3D picture sits under both; the board's middle only under the dim.
    ExpectNear(layers.SceneVeil().Over(sky), Blend(Blend(sky, board), dim));
    // Only the dim lies over the middle box, so its red of 0.9 becomes 0.27. The board, drawn
    // before the box, must not tint it.
    ExpectNear(layers.VeilOf(3).Over(middle), Blend(middle, dim));
    EXPECT_FALSE(layers.SceneVeil().Hides());
}

TEST(UiLayersTest, AnOpaqueWindowLayerHidesTheSceneAndEverythingDrawnBeforeIt) {
    const glm::vec4 loading{0.f, 0.f, 0.f, 1.f}, fade{0.f, 0.f, 0.f, 0.5f};
    const std::vector<UiElement> elements{Box({10.f, 10.f}, {100.f, 60.f}), WindowLayer(loading),
                                          Box({200.f, 460.f}, {340.f, 500.f}), WindowLayer(fade)};
    UiLayers layers;
    layers.Plan(elements, kWidth, kHeight);

    // Drawing starts at the opaque layer itself; the box at index 0 lies wholly behind it and is
    // skipped.
    EXPECT_EQ(layers.FirstDrawn(), 1u);
    EXPECT_TRUE(layers.SceneVeil().Hides());
    ExpectNear(layers.SceneVeil().Over({1.f, 1.f, 1.f}), glm::vec3(0.f));   // black, whatever the scene
    EXPECT_TRUE(layers.Folded(3));   // the fade over the loading screen still only tints it
}

TEST(UiLayersTest, OnlyAPlainRectangleOverTheWholeWindowIsALayer) {
    const std::string sprite = "Icon_Coins";
    struct Case {
        const char* what;
        UiElement element;
        bool layer;
    };
    // Each variant starts from a rectangle that would count as a layer and spoils one property, so
    // a failing case names the rule that broke.
    UiElement button = WindowLayer({1.f, 1.f, 1.f, 0.5f});
    button.shape = UiShape::Button;
    UiElement picture = WindowLayer({1.f, 1.f, 1.f, 0.5f});
    picture.text = &sprite;
    UiElement filling = WindowLayer({1.f, 1.f, 1.f, 0.5f});
    filling.fill = 0.5f;
    UiElement scrolled = WindowLayer({1.f, 1.f, 1.f, 0.5f});
    scrolled.clipped = true;
    UiElement bleeding = WindowLayer({1.f, 1.f, 1.f, 0.5f});
    // Reaching 20 pixels past every edge still leaves no part of the window uncovered, so this one
    // counts.
    bleeding.min = {-20.f, -20.f};
    bleeding.max = {kWidth + 20.f, kHeight + 20.f};
    const Case cases[] = {
        {"a dim", WindowLayer({0.f, 0.f, 0.f, 0.6f}), true},
        {"a layer past the edges", bleeding, true},
        {"a window short of the edge", Box({0.f, 0.f}, {kWidth - 4.f, static_cast<float>(kHeight)}), false},
        {"a button", button, false},
        {"a sprite", picture, false},
        {"a filling bar", filling, false},
        {"a scroll view's content", scrolled, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UiLayers::IsWindowLayer(c.element, kWidth, kHeight), c.layer) << c.what;
        UiLayers layers;
        // Planned alone as well, because the question and the plan have to agree: an element
        // folded but not a layer would vanish from the picture.
        layers.Plan({c.element}, kWidth, kHeight);
        EXPECT_EQ(layers.Folded(0), c.layer) << c.what;
    }
}

TEST(UiLayersTest, TheSceneNeedNotBeShadedWhereAnOpaquePanelOrAFacesMiddleWillCoverIt) {
    const std::string sprite = "Icon_Coins";
    struct Case {
        const char* what;
        UiElement element;
        bool covers;
        glm::vec2 min{0.f}, max{0.f};   // the cover, when there is one
    };
    UiElement face{UiShape::Button, {100.f, 600.f}, {400.f, 650.f}};   // ends 11 pixels wide
    // Copied before anything is changed, so it differs from the pressable face in that one flag.
    UiElement greyed = face;
    greyed.pressable = false;
    UiElement fading = Box({20.f, 140.f}, {520.f, 700.f});
    fading.color.a = 0.95f;
    // Half of its 200 pixels are filled, so what is opaque runs from x = 20 to 120; the expected
    // cover ends at 119, one pixel inside.
    UiElement filling = Box({20.f, 140.f}, {220.f, 160.f});
    filling.fill = 0.5f;
    UiElement turned = Box({120.f, 250.f}, {420.f, 550.f});
    // A cover is an upright rectangle given by two corners, and a turned panel does not fill the
    // one its own corners describe.
    turned.angle = 0.3f;
    UiElement picture = Box({20.f, 20.f}, {60.f, 60.f});
    picture.text = &sprite;
    UiElement label{UiShape::Text, {20.f, 20.f}, {200.f, 60.f}};
    label.text = &sprite;
    UiElement inView = Box({20.f, 100.f}, {520.f, 400.f});
    inView.clipped = true;
    // Only what lies in both rectangles is seen: x from 40 to 500 and y from 200 to 400. One pixel
    // in from each side gives the cover expected below.
    inView.clipMin = {40.f, 200.f};
    inView.clipMax = {500.f, 900.f};
    UiElement scrolledAway = inView;
    // The clip now begins at y = 500 while the panel ends at 400, so nothing of it is in sight and
    // there is nothing to cover with.
    scrolledAway.clipMin = {40.f, 500.f};
    const Case cases[] = {
        {"the banner", Box({0.f, 888.f}, {540.f, 960.f}), true, {1.f, 889.f}, {539.f, 959.f}},
        {"a button's face", face, true, {112.f, 601.f}, {388.f, 649.f}},
        {"a greyed button", greyed, false},
        {"a panel fading in", fading, false},
        {"a half-filled picture", filling, true, {21.f, 141.f}, {119.f, 159.f}},
        {"a turning piece", turned, false},
        {"a sprite", picture, false},
        {"a text", label, false},
        {"a panel in a scroll view", inView, true, {41.f, 201.f}, {499.f, 399.f}},
        {"a panel scrolled away", scrolledAway, false},
    };
    for (const Case& c : cases) {
        UiLayers layers;
        layers.Plan({c.element}, kWidth, kHeight);
        // Asserts rather than expects, because the lines below read the first cover and must not
        // run without one.
        ASSERT_EQ(layers.Covers().size(), c.covers ? 1u : 0u) << c.what;
        if (!c.covers) continue;
        // Covers lie inside their shape, never past it, as a scene left unshaded beyond the opaque
        // part would show as a hole. The button's face gives up 12 pixels at each rounded end but
        // only 1 above and below.
        EXPECT_NEAR(layers.Covers()[0].min.x, c.min.x, 1e-4f) << c.what;
        EXPECT_NEAR(layers.Covers()[0].min.y, c.min.y, 1e-4f) << c.what;
        EXPECT_NEAR(layers.Covers()[0].max.x, c.max.x, 1e-4f) << c.what;
        EXPECT_NEAR(layers.Covers()[0].max.y, c.max.y, 1e-4f) << c.what;
    }
}

TEST(UiLayersTest, NothingCoversASceneThatAnOpaqueLayerHidesAndAFoldedDimIsNoCover) {
    UiLayers layers;
    layers.Plan({Box({0.f, 888.f}, {540.f, 960.f}), WindowLayer({0.f, 0.f, 0.f, 1.f})}, kWidth, kHeight);
    EXPECT_TRUE(layers.Covers().empty());
    // Plans again with the same object, so covers and layers from the first call must not linger
    // in the second.
    layers.Plan({WindowLayer({0.f, 0.f, 0.f, 0.6f}), Box({20.f, 140.f}, {520.f, 700.f})}, kWidth, kHeight);
    ASSERT_EQ(layers.Covers().size(), 1u);   // the panel over the dim, not the dim
    EXPECT_NEAR(layers.Covers()[0].min.x, 21.f, 1e-4f);
}

TEST(UiLayersTest, AnElementIsBuriedOnlyWhollyUnderAnOpaqueShapeDrawnAfterIt) {
    UiElement dialog = Box({20.f, 140.f}, {520.f, 700.f});
    const std::vector<UiElement> elements{Box({25.f, 157.f}, {175.f, 203.f}), WindowLayer({0.f, 0.f, 0.f, 0.6f}), dialog,
                                          Box({160.f, 600.f}, {380.f, 670.f})};
    UiLayers layers;
    layers.Plan(elements, kWidth, kHeight);
    struct Case {
        const char* what;
        // An index into the elements above; only shapes drawn after that index may bury it. The
        // rectangle is passed separately because what is drawn can reach further than the element:
        // the first case asks for 24 to 176 where the box spans 25 to 175.
        size_t element;
        glm::vec2 min, max;
        bool buried;
    };
    const Case cases[] = {
        {"a button beneath the dialog", 0, {24.f, 156.f}, {176.f, 207.f}, true},
        {"one reaching past its edge", 0, {10.f, 156.f}, {176.f, 207.f}, false},
        {"the dialog itself", 2, {20.f, 140.f}, {520.f, 700.f}, false},
        {"the button over the dialog", 3, {159.f, 599.f}, {381.f, 674.f}, false},
    };
    // The dim after element 0 is see-through and buries nothing, so the first case rests on the
    // dialog alone. The dialog does not bury itself, and the smaller button over it cannot hide
    // all of it.
    for (const Case& c : cases) EXPECT_EQ(layers.Buried(c.element, c.min, c.max), c.buried) << c.what;
}
