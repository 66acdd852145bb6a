// GameFont: the atlas laid out before the first frame already holds every character of the
// game's texts — the strings in its code and scenes, the legal texts and what the scenes show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include <imgui.h>

#include "app/window/GameFont.h"
#include "app/window/UiView.h"
#include "content/GameContent.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/Strings.h"
#include "support/EngineFixture.h"

namespace {

const std::filesystem::path kSourceRoot = std::filesystem::path(GALLOP_CONTENT_DIR).parent_path();

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The characters of the string literals in a source file (comments left out).
std::string LiteralsOf(const std::string& source) {
    std::string out;
    bool inString = false, inComment = false;
    for (size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (inComment) {
            if (c == '\n') inComment = false;
        } else if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            else out += c;
        } else if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
            inComment = true;
        } else if (c == '"') {
            inString = true;
        }
    }
    return out;
}

struct Atlas {
    ImFontAtlas atlas;
    ImFont* font = nullptr;
    Atlas() {
        font = desktop::AddGameFont(atlas, std::string(GALLOP_CONTENT_DIR) + "/texts", "");
        if (font) atlas.Build();
    }
    // What the renderer would rebuild the atlas for.
    [[nodiscard]] std::string Missing(const std::string& text) const { return desktop::MissingCharacters(*font, text); }
};

class GameFontTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(desktop::kFontFile)) GTEST_SKIP() << "no font file on this machine";
    }
    Atlas atlas;
};

} // namespace

// Were the walk to find nothing missing, every test below would pass on any atlas.
TEST_F(GameFontTest, NamesEachCharacterItLacksOnceAndNeverAControlCharacter) {
    ASSERT_NE(atlas.font, nullptr);
    const std::pair<const char*, const char*> cases[] = {
        {"赛马 Level 3！", ""},
        {"\n\t\r", ""},
        {"龘", "龘"},                   // far outside the common characters and every text of the game
        {"龘马龘a靐", "龘靐"},
    };
    for (const auto& [text, missing] : cases) EXPECT_EQ(atlas.Missing(text), missing) << text;
}

TEST_F(GameFontTest, HoldsEveryCharacterOfTheStringsInTheGamesCodeAndScenes) {
    for (const char* folder : {"game", "content", "app"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kSourceRoot / folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            EXPECT_EQ(atlas.Missing(LiteralsOf(Slurp(entry.path()))), "") << entry.path();
        }
}

TEST_F(GameFontTest, HoldsEveryCharacterOfTheLegalTexts) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GALLOP_CONTENT_DIR) + "/texts")) {
        EXPECT_EQ(atlas.Missing(Slurp(entry.path())), "") << entry.path();
        ++files;
    }
    EXPECT_GT(files, 0);
}

TEST_F(GameFontTest, HoldsEveryCharacterTheScenesShowOnOpening) {
    content::RegisterScenes(GetEngine());
    for (std::string_view scene : {game::Strings::mainMenu, game::Strings::mainScene, game::Strings::freeModeScene}) {
        GetEngine().LoadSceneNow(std::string(scene));
        Frame();
        desktop::UiView view;
        view.Gather(GetEngine(), 540, 960);
        std::string shown;
        view.CollectText(shown);
        EXPECT_FALSE(shown.empty()) << scene;
        EXPECT_EQ(atlas.Missing(shown), "") << scene;
    }
}

// The first frame cannot wait for thousands of glyphs: its atlas bakes Latin and the texts it is
// handed (those on screen), a small share of the whole, and lacks the rest until the whole is in.
TEST_F(GameFontTest, TheFirstFramesAtlasHoldsLatinAndTheTextsItIsGivenAndLittleElse) {
    ImFontAtlas opening;
    ImFont* font = desktop::AddGameFont(opening, std::string(GALLOP_CONTENT_DIR) + "/texts", "加载中", desktop::FontReach::LatinAndGiven);
    ASSERT_NE(font, nullptr);
    opening.Build();
    EXPECT_EQ(desktop::MissingCharacters(*font, "加载中 Level 3 ×2"), "");
    EXPECT_EQ(desktop::MissingCharacters(*font, "商店"), "商店");
    EXPECT_LT(font->Glyphs.Size * 10, atlas.font->Glyphs.Size);
}
