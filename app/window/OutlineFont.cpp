#include "app/window/OutlineFont.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

namespace desktop {

namespace {

// Where the strokes fall from the glyph, in atlas pixels: four diagonal ones for the outline and
// one straight down for the shadow.
constexpr int kStrokes[][2] = {{-OutlineFont::kReach, -OutlineFont::kReach},
                               {OutlineFont::kReach, -OutlineFont::kReach},
                               {-OutlineFont::kReach, OutlineFont::kReach},
                               {OutlineFont::kReach, OutlineFont::kReach},
                               {0, 2 * OutlineFont::kReach}};
constexpr int kLeft = OutlineFont::kReach, kRight = OutlineFont::kReach;   // atlas pixels the quad grows by
constexpr int kUp = OutlineFont::kReach, kDown = 2 * OutlineFont::kReach;
static_assert(OutlineFont::kGlyphPadding > kLeft + kRight && OutlineFont::kGlyphPadding > kUp + kDown,
              "neighbouring glyphs' outlines must not meet");

struct Rect {
    int x0, y0, x1, y1;   // atlas pixels, x1 and y1 past the end
};

// The strokes laid over each other, as the five translucent passes they replace would blend.
void BakeGlyph(const uint8_t* alpha, int width, Rect glyph, Rect area, std::vector<uint8_t>& out) {
    auto at = [&](int x, int y) {
        const bool inside = x >= glyph.x0 && x < glyph.x1 && y >= glyph.y0 && y < glyph.y1;
        return inside ? static_cast<float>(alpha[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]) / 255.f : 0.f;
    };
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x) {
            float clear = 1.f;
            for (const auto& d : kStrokes) clear *= 1.f - OutlineFont::kStrength * at(x - d[0], y - d[1]);
            out[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                static_cast<uint8_t>(std::lround((1.f - clear) * 255.f));
        }
}

} // namespace

OutlineFont::OutlineFont() = default;
OutlineFont::~OutlineFont() = default;

void OutlineFont::Build(const ImFont& font, ImFontAtlas& atlas) {
    unsigned char* alpha = nullptr;
    atlas.GetTexDataAsAlpha8(&alpha, &width, &height);
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    outlined = std::make_unique<ImFont>(font);
    // The copy's fallback must point at its own glyphs.
    if (font.FallbackGlyph) outlined->FallbackGlyph = &outlined->Glyphs[static_cast<int>(font.FallbackGlyph - font.Glyphs.Data)];
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (ImFontGlyph& g : outlined->Glyphs) {
        if (!g.Visible) continue;
        const Rect glyph{static_cast<int>(std::lround(g.U0 * w)), static_cast<int>(std::lround(g.V0 * h)),
                         static_cast<int>(std::lround(g.U1 * w)), static_cast<int>(std::lround(g.V1 * h))};
        const Rect area{std::max(0, glyph.x0 - kLeft), std::max(0, glyph.y0 - kUp), std::min(width, glyph.x1 + kRight),
                        std::min(height, glyph.y1 + kDown)};
        BakeGlyph(alpha, width, glyph, area, pixels);
        // Font pixels per atlas pixel: an oversampled font packs several atlas pixels in one.
        const float sx = glyph.x1 > glyph.x0 ? (g.X1 - g.X0) / static_cast<float>(glyph.x1 - glyph.x0) : 1.f;
        const float sy = glyph.y1 > glyph.y0 ? (g.Y1 - g.Y0) / static_cast<float>(glyph.y1 - glyph.y0) : 1.f;
        g.X0 -= static_cast<float>(glyph.x0 - area.x0) * sx;
        g.Y0 -= static_cast<float>(glyph.y0 - area.y0) * sy;
        g.X1 += static_cast<float>(area.x1 - glyph.x1) * sx;
        g.Y1 += static_cast<float>(area.y1 - glyph.y1) * sy;
        g.U0 = static_cast<float>(area.x0) / w;
        g.V0 = static_cast<float>(area.y0) / h;
        g.U1 = static_cast<float>(area.x1) / w;
        g.V1 = static_cast<float>(area.y1) / h;
    }
    built = true;
}

} // namespace desktop
