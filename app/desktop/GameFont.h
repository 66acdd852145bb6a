// GameFont: the desktop's one font, laid out before the first frame with every character the
// game can show, so that no text waits for the atlas to be built again in the middle of a race.
#pragma once

#include <filesystem>
#include <string>

struct ImFont;
struct ImFontAtlas;

namespace desktop {

inline constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
inline constexpr float kFontPixels = 30.f;   // baked size; texts of other sizes are scaled from it

// Adds the game's font to an atlas that is then to be built: Latin, punctuation, arrows, shapes,
// the common Chinese characters, full-width forms, every character of the legal texts in
// textsFolder and of extraText. nullptr when the font file is missing.
ImFont* AddGameFont(ImFontAtlas& atlas, const std::filesystem::path& textsFolder, const std::string& extraText);

} // namespace desktop
