// OutlineFont: the dark outline and drop shadow of light texts, baked once into a glyph atlas of
// their own, so that an outlined text costs one more pass rather than five (software GL pays
// for every glyph pixel it fills).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace desktop {

class OutlineFont {
public:
    // Room the outline needs around each glyph of the atlas: set it as the atlas's glyph padding
    // before the atlas is built.
    static constexpr int kGlyphPadding = 7;    // atlas pixels
    static constexpr int kReach = 2;           // atlas pixels the outline stands off the glyph
    static constexpr float kStrength = 0.8f;   // alpha of each of the outline's strokes

    OutlineFont();
    ~OutlineFont();
    OutlineFont(const OutlineFont&) = delete;
    OutlineFont& operator=(const OutlineFont&) = delete;

    // Building: from a font of an atlas already built (its alpha pixels still held).
    void Build(const ImFont& font, ImFontAtlas& atlas);

    // The font's glyphs, each grown to hold its outline and pointing into Pixels(); null until built.
    [[nodiscard]] const ImFont* Font() const { return built ? outlined.get() : nullptr; }
    // The outline's coverage, one byte a pixel, the size of the atlas it was built from.
    [[nodiscard]] const std::vector<uint8_t>& Pixels() const { return pixels; }
    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }

private:
    std::unique_ptr<ImFont> outlined;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    bool built = false;
};

} // namespace desktop
