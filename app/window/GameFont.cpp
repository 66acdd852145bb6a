#include "app/window/GameFont.h"

#include <fstream>
#include <iterator>
#include <set>

#include <imgui.h>
#include <imgui_internal.h>

namespace desktop {

namespace {

constexpr ImWchar kLatin[] = {0x0020, 0x00FF, 0};   // digits, "×", "·"

// Blocks the game's texts draw from besides the common Chinese characters, as pairs of first
// and last code point, closed by a zero.
constexpr ImWchar kBlocks[] = {
    0x0020, 0x00FF,   // Latin and Latin-1: digits, "×", "·"
    0x2000, 0x206F,   // general punctuation: dashes, quotes, "…"
    0x2190, 0x21FF,   // arrows: the level-up arrow
    0x2200, 0x22FF,   // mathematical operators
    0x2460, 0x24FF,   // circled numbers
    0x25A0, 0x25FF,   // geometric shapes: bullets, triangles
    0x2600, 0x26FF,   // symbols: stars, hearts
    0x2700, 0x27BF,   // dingbats: the tick of a done task
    0x3000, 0x303F,   // CJK punctuation: 。、「」【】
    0xFF00, 0xFFEF,   // full-width forms: ，！？：（）
    0,
};

// The characters of every file in folder; a missing folder adds nothing.
void AddFolderText(ImFontGlyphRangesBuilder& builder, const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        builder.AddText(text.c_str(), text.c_str() + text.size());
    }
}

// Characters of the game's own texts outside the common set: the opponents' names, the ghost horse.
constexpr const char* kRareCharacters = "卢驹骢幽";

} // namespace

std::string MissingCharacters(const ImFont& font, std::string_view text) {
    std::set<unsigned int> seen;
    std::string missing;
    const char* s = text.data();
    const char* end = s + text.size();
    while (s < end) {
        unsigned int c = 0;
        const int used = ImTextCharFromUtf8(&c, s, end);
        if (used <= 0) break;
        const char* from = s;
        s += used;
        if (c < 0x20 || font.FindGlyphNoFallback(static_cast<ImWchar>(c))) continue;
        if (seen.insert(c).second) missing.append(from, s);
    }
    return missing;
}

ImFont* AddGameFont(ImFontAtlas& atlas, const std::filesystem::path& textsFolder, const std::string& extraText,
                    FontReach reach) {
    if (!std::filesystem::exists(kFontFile)) return nullptr;
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(kLatin);
    if (reach == FontReach::Everything) {
        builder.AddRanges(kBlocks);
        builder.AddRanges(atlas.GetGlyphRangesChineseSimplifiedCommon());
        builder.AddText(kRareCharacters);
        AddFolderText(builder, textsFolder);
    }
    builder.AddText(extraText.c_str(), extraText.c_str() + extraText.size());
    // The atlas reads them until it is built again; each thread bakes an atlas of its own.
    thread_local ImVector<ImWchar> ranges;
    ranges.clear();
    builder.BuildRanges(&ranges);
    ImFontConfig config;
    config.OversampleH = 1;   // large baked glyphs need no sub-pixel copies
    config.OversampleV = 1;
    return atlas.AddFontFromFileTTF(kFontFile, kFontPixels, &config, ranges.Data);
}

} // namespace desktop
