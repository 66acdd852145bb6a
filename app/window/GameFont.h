// GameFont: the desktop's one font, laid out before the first frame with every character the
// game can show, so that no text waits for the atlas to be built again in the middle of a race.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct ImFont;
struct ImFontAtlas;

namespace desktop {

inline constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
inline constexpr float kFontPixels = 30.f;   // baked size; texts of other sizes are scaled from it

// How much of the game's writing an atlas covers: every character it can show, or only Latin and
// the given text — the first frame's, which must not wait for thousands of glyphs to be baked.
enum class FontReach { Everything, LatinAndGiven };

// Adds the game's font to an atlas that is then to be built: Latin and extraText, and with the
// whole reach punctuation, arrows, shapes, the common Chinese characters, full-width forms and
// every character of the legal texts in textsFolder. nullptr when the font file is missing.
ImFont* AddGameFont(ImFontAtlas& atlas, const std::filesystem::path& textsFolder, const std::string& extraText,
                    FontReach reach = FontReach::Everything);

// The characters of UTF-8 text the font has no glyph for, each once, in the order met; control
// characters draw nothing and are never missing. The renderer rebuilds the atlas when this is
// not empty, so a character the atlas lacks costs one rebuild and a missing glyph none.
[[nodiscard]] std::string MissingCharacters(const ImFont& font, std::string_view text);

} // namespace desktop
