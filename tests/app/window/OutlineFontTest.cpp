// OutlineFont: every glyph of the font has an outlined twin whose quad holds the outline and the
// shadow below it, the strokes fall where the passes they replace drew them, and no glyph's
// outline spills into a neighbour's.
#include <gtest/gtest.h>

#include <filesystem>

#include <imgui.h>

#include "app/window/GameFont.h"
#include "app/window/OutlineFont.h"

using desktop::OutlineFont;

namespace {

// Atlas pixels, half-open: x1 and y1 lie one past the last column and row, as the loops and the
// ownership test below read them.
struct PixelRect {
    int x0, y0, x1, y1;
};

// Turns a glyph's normalised texture coordinates back into whole pixels. The added half rounds to
// nearest before the cast truncates: an edge that comes out as 9.9999 gives 10, not 9.
PixelRect InAtlas(const ImFontGlyph& g, int width, int height) {
    return {static_cast<int>(g.U0 * static_cast<float>(width) + 0.5f), static_cast<int>(g.V0 * static_cast<float>(height) + 0.5f),
            static_cast<int>(g.U1 * static_cast<float>(width) + 0.5f), static_cast<int>(g.V1 * static_cast<float>(height) + 0.5f)};
}

class OutlineFontTest : public testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so no test meets a null font.
        if (!std::filesystem::exists(desktop::kFontFile)) GTEST_SKIP() << "no font file";
        ImFontGlyphRangesBuilder builder;
        builder.AddText("0123456789 :升级！→小红马赤龙驹绝影");
        builder.BuildRanges(&ranges);
        // Must be set before the atlas is built, since packing is what uses the padding to space
        // the glyphs.
        atlas.TexGlyphPadding = OutlineFont::kGlyphPadding;
        ImFontConfig config;   // as the game bakes it: one atlas pixel a font pixel
        config.OversampleH = config.OversampleV = 1;
        font = atlas.AddFontFromFileTTF(desktop::kFontFile, desktop::kFontPixels, &config, ranges.Data);
        ASSERT_TRUE(font && atlas.Build());
        // Needs the packed atlas, because glyph positions and texture coordinates exist only after
        // its build.
        outline.Build(*font, atlas);
        atlas.GetTexDataAsAlpha8(&alpha, &width, &height);
    }

    // A member rather than a local of SetUp, because the atlas keeps only a pointer to the ranges
    // until it is built.
    ImVector<ImWchar> ranges;
    ImFontAtlas atlas;
    ImFont* font = nullptr;
    OutlineFont outline;
    // Points into memory the atlas owns, so it is not freed here; rows are width bytes apart.
    unsigned char* alpha = nullptr;
    int width = 0, height = 0;
};

} // namespace

TEST_F(OutlineFontTest, EveryGlyphHasAnOutlinedTwinGrownByTheOutlineAndTheShadowBelowIt) {
    const ImFont* outlined = outline.Font();
    ASSERT_NE(outlined, nullptr);
    ASSERT_EQ(outlined->Glyphs.Size, font->Glyphs.Size);
    constexpr float r = OutlineFont::kReach;
    for (const ImFontGlyph& glyph : font->Glyphs) {
        const ImWchar c = static_cast<ImWchar>(glyph.Codepoint);
        const ImFontGlyph* plain = font->FindGlyphNoFallback(c);
        const ImFontGlyph* twin = outlined->FindGlyphNoFallback(c);
        ASSERT_TRUE(plain && twin) << c;
        EXPECT_NE(plain, twin);
        EXPECT_EQ(twin->AdvanceX, plain->AdvanceX) << "texts must lay out the same";
        if (!plain->Visible) continue;
        EXPECT_LE(twin->X0, plain->X0 - r) << c;
        EXPECT_LE(twin->Y0, plain->Y0 - r) << c;
        EXPECT_GE(twin->X1, plain->X1 + r) << c;
        // Y grows downward, so the bottom edge needs twice the reach: the shadow falls 2r below
        // the glyph, while the other sides need only r.
        EXPECT_GE(twin->Y1, plain->Y1 + 2.f * r) << c;
        // Grown in the atlas as on screen, so the outline is not stretched.
        EXPECT_NEAR((twin->U1 - twin->U0) * static_cast<float>(width), twin->X1 - twin->X0, 1.01f) << c;
        EXPECT_NEAR((twin->V1 - twin->V0) * static_cast<float>(height), twin->Y1 - twin->Y0, 1.01f) << c;
    }
    for (const ImWchar c : {u'升', u'→', u'！', u'驹'}) EXPECT_NE(outlined->FindGlyphNoFallback(c), nullptr) << c;
    // The two fonts hold separate glyph arrays, so the fallbacks are compared by index, not by
    // address.
    EXPECT_EQ(outlined->FallbackGlyph - outlined->Glyphs.Data, font->FallbackGlyph - font->Glyphs.Data);
}

TEST_F(OutlineFontTest, TheStrokesFallDiagonallyAroundTheGlyphAndItsShadowStraightBelow) {
    const ImFontGlyph* one = font->FindGlyphNoFallback(u'1');
    ASSERT_NE(one, nullptr);
    const PixelRect g = InAtlas(*one, width, height);
    // The lowest fully inked pixel of the digit's stem.
    int sx = -1, sy = -1;
    // Rows run top to bottom and each hit overwrites the last, so the scan ends on the rightmost
    // full pixel of the lowest row that has one. If none is found, sx stays -1 and the assertion
    // stops the test before it is used as an index.
    for (int y = g.y0; y < g.y1; ++y)
        for (int x = g.x0; x < g.x1; ++x)
            if (alpha[y * width + x] == 255) sx = x, sy = y;
    ASSERT_GE(sx, 0);
    const auto& out = outline.Pixels();
    // The cast truncates and one more level is allowed for rounding: a strength of 0.5 would give
    // 127.5, then 127, then a floor of 126.
    const int strong = static_cast<int>(OutlineFont::kStrength * 255.f) - 1;
    constexpr int r = OutlineFont::kReach;
    // Offsets from the stem pixel: down-right, down-left and straight down by twice the reach. The
    // check is a lower bound because strokes from neighbouring pixels may add ink at the same
    // spot.
    for (const auto& [dx, dy] : {std::pair{r, r}, std::pair{-r, r}, std::pair{0, 2 * r}})
        EXPECT_GE(out[static_cast<size_t>((sy + dy) * width + sx + dx)], strong) << dx << "," << dy;
}

TEST_F(OutlineFontTest, NoOutlineSpillsOutsideItsOwnGlyphsQuad) {
    std::vector<PixelRect> quads;
    for (const ImFontGlyph& g : outline.Font()->Glyphs)
        if (g.Visible) quads.push_back(InAtlas(g, width, height));
    for (size_t i = 0; i < quads.size(); ++i)
        for (size_t j = i + 1; j < quads.size(); ++j) {
            const PixelRect &a = quads[i], &b = quads[j];
            // Strict comparisons let quads touch: one ending at x1 = 10 and another starting at x0
            // = 10 share no pixel.
            EXPECT_FALSE(a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1) << "quads " << i << " and " << j << " overlap";
        }
    const auto& out = outline.Pixels();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Any non-zero value counts as ink, so even a faint edge must fall within some visible
            // glyph's quad.
            if (!out[static_cast<size_t>(y * width + x)]) continue;
            bool owned = false;
            for (const PixelRect& q : quads) owned = owned || (x >= q.x0 && x < q.x1 && y >= q.y0 && y < q.y1);
            ASSERT_TRUE(owned) << "outline ink at " << x << "," << y << " belongs to no glyph";
        }
}
