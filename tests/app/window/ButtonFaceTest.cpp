// ButtonFace: an opaque face paints the same picture as its shadow, face and sheen layered one
// over the other, with fewer pixels filled; a translucent face is still layered.
#include <gtest/gtest.h>

#include <imgui.h>

#include "app/window/ButtonFace.h"
#include "app/window/RoundedCaps.h"
#include "app/window/support/DrawListRaster.h"

using desktop::ButtonFace;
using desktop::Cap;
using desktop::RoundedCaps;
using testing_support::DrawListRaster;
using testing_support::LooseDrawList;

namespace {

constexpr int kSide = 320;
constexpr ImU32 kGround = IM_COL32(90, 170, 230, 255);

// An atlas with the ends painted, as the renderer bakes it beside the font.
class ButtonFaceTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        atlas = new ImFontAtlas();
        atlas->AddFontDefault();
        caps = new RoundedCaps();
        caps->Reserve(*atlas);
        atlas->Build();
        caps->Paint(*atlas);
        atlas->GetTexDataAsAlpha8(&texels, &wide, &high);
    }
    static void TearDownTestSuite() {
        delete caps;
        delete atlas;
    }

    static DrawListRaster Picture(const ImDrawList& draw) {
        DrawListRaster picture(kSide, kSide, kGround, texels, wide, high);
        picture.Paint(draw);
        return picture;
    }

    // The button in layers: its shadow (only the lowest band of it under an opaque face), the face,
    // and the sheen blended over the face.
    static void Layered(ImDrawList& draw, ImVec2 a, ImVec2 b, ImVec4 c) {
        const ImU32 shadow = ImGui::ColorConvertFloat4ToU32(ImVec4(0.f, 0.f, 0.f, ButtonFace::kShadowAlpha * c.w));
        const float band = 2.f * RoundedCaps::kButtonRounding * (b.y - a.y), drop = ButtonFace::kShadowDrop;
        if (c.w >= 1.f)
            caps->Fill(draw, ImVec2(a.x, b.y + drop - band), ImVec2(b.x, b.y + drop), shadow, Cap::Capsule);
        else
            caps->Fill(draw, ImVec2(a.x, a.y + drop), ImVec2(b.x, b.y + drop), shadow, Cap::Button);
        caps->Fill(draw, a, b, ImGui::ColorConvertFloat4ToU32(c), Cap::Button);
        caps->Fill(draw, ImVec2(a.x + 3.f, a.y + 2.f), ImVec2(b.x - 3.f, (a.y + b.y) / 2.f),
                   ImGui::ColorConvertFloat4ToU32(ImVec4(1.f, 1.f, 1.f, ButtonFace::kSheenAlpha * c.w)), Cap::Capsule);
    }

    static ImFontAtlas* atlas;
    static RoundedCaps* caps;
    static unsigned char* texels;
    static int wide, high;
};

ImFontAtlas* ButtonFaceTest::atlas = nullptr;
RoundedCaps* ButtonFaceTest::caps = nullptr;
unsigned char* ButtonFaceTest::texels = nullptr;
int ButtonFaceTest::wide = 0, ButtonFaceTest::high = 0;

struct FaceCase {
    const char* what;
    ImVec2 a, b;
    ImVec4 colour;
    bool fewerFills;
};

} // namespace

TEST_F(ButtonFaceTest, AFaceLooksAsItsLayersWouldAndAnOpaqueOneFillsFewerPixels) {
    const FaceCase cases[] = {
        {"a wide mode button", {20.3f, 40.2f}, {300.7f, 106.9f}, {0.96f, 0.58f, 0.16f, 1.f}, true},
        {"a small bottom button", {13.1f, 150.4f}, {137.2f, 208.3f}, {0.93f, 0.72f, 0.3f, 1.f}, true},
        {"a close button, squeezed", {200.2f, 220.1f}, {244.6f, 264.3f}, {1.f, 0.8f, 0.3f, 1.f}, true},
        {"a face fading in", {20.3f, 240.2f}, {180.7f, 290.9f}, {0.5f, 0.6f, 0.9f, 0.6f}, false},
    };
    for (const FaceCase& c : cases) {
        LooseDrawList layered(atlas->TexUvWhitePixel), merged(atlas->TexUvWhitePixel);
        Layered(layered.list, c.a, c.b, c.colour);
        ButtonFace::Fill(merged.list, *caps, c.a, c.b, c.colour);
        const DrawListRaster before = Picture(layered.list), after = Picture(merged.list);
        EXPECT_LE(after.MostApart(before), 1) << c.what;
        if (c.fewerFills) {
            EXPECT_LT(after.Fragments(), before.Fragments()) << c.what;
        }
    }
}

TEST_F(ButtonFaceTest, TheSheenOverAFaceIsTheColourBlendingItWouldLeave) {
    // 46 of 255 of white over an orange face.
    EXPECT_EQ(ButtonFace::Blended(IM_COL32(240, 150, 40, 255), IM_COL32(255, 255, 255, 46)), IM_COL32(243, 169, 79, 255));
}
