#include "app/window/support/TextMeasure.h"

#include <algorithm>
#include <cfloat>
#include <filesystem>

#include "app/window/GameFont.h"

namespace testing_support {

namespace {

constexpr float kCjkEm = 1.f;       // width of a CJK glyph, in font sizes, without the atlas
constexpr float kLatinEm = 0.55f;   // width of a Latin glyph, in font sizes, without the atlas

} // namespace

TextMeasure::TextMeasure() {
    if (!std::filesystem::exists(desktop::kFontFile)) return;
    font = desktop::AddGameFont(atlas, std::string(GALLOP_CONTENT_DIR) + "/texts", "");
    if (font) atlas.Build();
}

ImVec2 TextMeasure::Size(const std::string& text, float fontSize, float wrapWidth) const {
    if (font) return font->CalcTextSizeA(fontSize, FLT_MAX, wrapWidth, text.data(), text.data() + text.size());
    float line = 0.f, widest = 0.f;
    int lines = 1;
    const auto breakLine = [&] { widest = std::max(widest, line); line = 0.f; ++lines; };
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        if (c == '\n') { breakLine(); continue; }
        if ((c & 0xC0) == 0x80) continue;   // a continuation byte
        const float glyph = fontSize * (c >= 0xE0 ? kCjkEm : kLatinEm);
        if (wrapWidth > 0.f && line + glyph > wrapWidth) breakLine();
        line += glyph;
    }
    return {std::max(widest, line), fontSize * static_cast<float>(lines)};
}

} // namespace testing_support
