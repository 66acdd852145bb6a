// The desktop game's pictures, read back from `gallop screenshot` under a virtual display:
// the sky, the player's horse at the start and the results board after the finish.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "engine/store/TemporaryFolder.h"
#include "support/RunCommand.h"

using ::testing::HasSubstr;

namespace {

struct Rgb {
    int r, g, b;
};

class Picture {
public:
    explicit Picture(const std::string& path) { data = stbi_load(path.c_str(), &width, &height, &channels, 3); }
    ~Picture() { if (data) stbi_image_free(data); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    [[nodiscard]] bool Loaded() const { return data != nullptr; }
    [[nodiscard]] Rgb At(int x, int y) const {
        const unsigned char* p = data + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
        return {p[0], p[1], p[2]};
    }
    int width = 0, height = 0, channels = 0;

private:
    unsigned char* data = nullptr;
};

const engine::TemporaryFolder& Pictures() {
    static const engine::TemporaryFolder folder{"shots"};
    return folder;
}

// How the screenshot command ended, and where its picture is when it wrote one.
struct Shot {
    testing_support::CommandOutput run;
    std::string path;   // empty unless it exited with 0
};

Shot Shoot(const std::string& name, const std::string& args) {
    const std::string out = (Pictures().Path() / (name + ".png")).string();
    Shot shot{testing_support::RunGallopInWindow("screenshot " + args + " --out " + out), ""};
    if (shot.run.code == 0) shot.path = out;
    return shot;
}

bool Near(Rgb got, Rgb want, int tolerance) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance && std::abs(got.b - want.b) <= tolerance;
}

class Screenshots : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testing_support::HaveProgram("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed; the window tests need a virtual display";
    }
};

TEST_F(Screenshots, StartShowsTheFieldsRoundTheTrackAndTheChestnutHorseInTheMiddle) {
    const Shot shot = Shoot("start", "--level 1 --bot smart --after 0.1 --size 540x960");
    const std::string& path = shot.path;
    ASSERT_FALSE(path.empty()) << "the screenshot command failed: " << shot.run.text;
    Picture p(path);
    ASSERT_TRUE(p.Loaded());
    ASSERT_EQ(p.width, 540);
    ASSERT_EQ(p.height, 960);

    // The race camera looks down on the horse, so the top of the picture is below the horizon:
    // the fields and the props on them (greens, wheat, bark), never the sky's pale blue haze.
    int ground = 0, seen = 0;
    for (int x = 0; x < p.width; x += 10, ++seen) {
        const Rgb c = p.At(x, 4);
        if (c.g > c.b + 20) ++ground;
    }
    EXPECT_GT(ground, seen * 3 / 4) << "the top row is not the fields";   // a white rail may cross it

    // The chestnut coat (0.55, 0.32, 0.18), lit or in shade, somewhere about the middle.
    int coat = 0;
    for (int y = p.height / 2; y < p.height * 4 / 5; y += 2)
        for (int x = p.width / 2 - 60; x < p.width / 2 + 60; x += 2) {
            const Rgb c = p.At(x, y);
            if (c.r > 70 && c.r > c.g + 25 && c.g > c.b + 10) ++coat;
        }
    EXPECT_GT(coat, 100) << "no horse-coloured pixels near the centre";
}

// On a phone's screen a horse smaller than this is one patch of coat: no head, legs or tail.
TEST_F(Screenshots, TheRacingHorsesBoxIsWhereItsCoatIsDrawnAndLargeEnoughToReadAsAHorse) {
    const Shot shot = Shoot("horse", "--level 6 --bot smart --after 1.5 --size 540x960 --json");   // on its first straight
    ASSERT_FALSE(shot.path.empty()) << "the screenshot command failed: " << shot.run.text;
    const auto screen = nlohmann::json::parse(shot.run.text.substr(0, shot.run.text.find('\n')), nullptr, false);
    ASSERT_FALSE(screen.is_discarded()) << shot.run.text;
    const auto& box = screen["horseBox"];
    ASSERT_TRUE(box.is_object()) << shot.run.text;
    const int x = box["x"].get<int>(), y = box["y"].get<int>(), w = box["w"].get<int>(), h = box["h"].get<int>();
    EXPECT_GE(std::min(w, h), 60) << w << " x " << h;
    Picture p(shot.path);
    ASSERT_TRUE(p.Loaded());
    // The chestnut coat (0.55, 0.32, 0.18) fills much of its box and little of a ring round it.
    auto coatIn = [&p](int x0, int y0, int x1, int y1) {
        int coat = 0;
        for (int py = std::max(y0, 0); py < std::min(y1, p.height); ++py)
            for (int px = std::max(x0, 0); px < std::min(x1, p.width); ++px) {
                const Rgb c = p.At(px, py);
                coat += c.r > 70 && c.r > c.g + 25 && c.g > c.b + 10 ? 1 : 0;
            }
        return coat;
    };
    const int inside = coatIn(x, y, x + w, y + h);
    const int around = coatIn(x - w / 2, y - h / 2, x + w + w / 2, y + h + h / 2) - inside;
    EXPECT_GT(inside, w * h / 10) << "of " << w * h << " pixels";   // the saddle-cloth, crown and dust take the rest
    EXPECT_LT(around, inside / 4);
}

TEST_F(Screenshots, AfterTheFinishTheResultsBoardCoversTheCourse) {
    const Shot shot = Shoot("board", "--level 1 --bot smart --after 21 --size 540x960");
    const std::string& path = shot.path;
    ASSERT_FALSE(path.empty()) << "the screenshot command failed: " << shot.run.text;
    Picture p(path);
    ASSERT_TRUE(p.Loaded());
    // The board's dark blue panel (0.1, 0.12, 0.2 at 85 %) is over the sky's corner too.
    const Rgb corner = p.At(8, 4);
    EXPECT_LT(corner.r, 90);
    EXPECT_GT(corner.b, corner.r);
    // Its buttons are orange bars across the middle of the bottom half; look beside their captions.
    int orange = 0;
    for (int y = p.height / 2; y < p.height; ++y) {
        const Rgb c = p.At(p.width * 13 / 20, y);
        if (c.r > 200 && c.g > 110 && c.g < 190 && c.b < 90) ++orange;
    }
    EXPECT_GT(orange, 40) << "no buttons on the board";   // the level-up panel may already cover all but its own
}

TEST_F(Screenshots, ARacePictureCanPressThroughTheLevelUpAndItsRewardToTheBoard) {
    const Shot shot = Shoot("pressed", "--level 1 --bot smart --after 16 --press Continue,Close --size 540x960");
    const std::string& path = shot.path;
    ASSERT_FALSE(path.empty()) << "the screenshot command failed: " << shot.run.text;
    Picture p(path);
    ASSERT_TRUE(p.Loaded());
    // Unpressed, the level-up covers the board but for its one Continue button; the board itself
    // shows four orange buttons one above the other.
    int orange = 0;
    for (int y = p.height / 2; y < p.height; ++y) {
        const Rgb c = p.At(p.width * 13 / 20, y);
        if (c.r > 200 && c.g > 110 && c.g < 190 && c.b < 90) ++orange;
    }
    EXPECT_GT(orange, 150) << "the board's buttons are not all uncovered";
    const Shot early = Shoot("unpressable", "--level 1 --after 2 --press Continue");   // no level-up before the finish
    EXPECT_EQ(early.run.code, 1) << early.run.text;
    EXPECT_THAT(early.run.text, HasSubstr("no button 'Continue' to press in MainScene"));
    EXPECT_FALSE(std::filesystem::exists(Pictures().Path() / "unpressable.png"));
}

// The wait after a press runs on the wall clock: the pause stops game time, and a wait on game
// time never ended.
TEST_F(Screenshots, APressThatPausesTheRaceStillEndsWithThePausePanelUp) {
    const Shot shot = Shoot("paused", "--level 3 --after 3 --press PauseBtn --json");
    ASSERT_FALSE(shot.path.empty()) << "the screenshot command failed: " << shot.run.text;
    EXPECT_THAT(shot.run.text, HasSubstr("\"暂停\""));
}

TEST_F(Screenshots, AWinterTrackIsWhiteSnowBetweenBlueSnowfieldsNotWhiteOnPaleSky) {
    const Shot shot = Shoot("winter", "--set winter --level 1 --bot smart --after 4 --size 540x960");
    const std::string& path = shot.path;
    ASSERT_FALSE(path.empty()) << "the screenshot command failed: " << shot.run.text;
    Picture p(path);
    ASSERT_TRUE(p.Loaded());
    // Level 1 runs up the middle of the picture; beside it, down the left edge, lie the
    // snowfields, clearly bluer than the track's white.
    int field = 0, rows = 0;
    for (int y = p.height / 3; y < p.height * 4 / 5; y += 8, ++rows) {
        const Rgb c = p.At(30, y);
        if (c.b > c.r + 30 && c.b > 200) ++field;
    }
    EXPECT_GT(field, rows * 9 / 10) << "the ground beside the track is not the blue snowfields";
    const Rgb snow = p.At(p.width / 2, p.height * 2 / 5);
    EXPECT_GT(std::min({snow.r, snow.g, snow.b}), 200) << "snow " << snow.r << "," << snow.g << "," << snow.b;
}

// Bad arguments exit with 2 before a window opens; a button that is not there, with 1 once the
// race or scene has run. Either way the line says what was wrong, and no picture is written.
TEST_F(Screenshots, BadArgumentsAreRefusedWithoutAPicture) {
    struct Case {
        const char* args;
        int code;
        const char* says;
    };
    const Case cases[] = {
        {"--level 0", 2, "--level 0: levels start at 1"},
        {"--size 12", 2, "--size takes WxH"},
        {"--bot clever", 2, "--bot takes smart"},
        {"--after soon", 2, "--after: 'soon' is not a number"},
        {"--scene Nowhere", 2, "--scene: no scene 'Nowhere'"},
        {"--scene MainMenu --press ,", 2, "--press: ',' names an empty button"},
        {"--press SettingBtn", 1, "no button 'SettingBtn' to press in MainScene"},
        {"--scene MainMenu --press NoSuchButton", 1, "no button 'NoSuchButton' to press in MainMenu"},
    };
    for (const Case& c : cases) {
        const Shot shot = Shoot("bad", c.args);
        EXPECT_EQ(shot.run.code, c.code) << c.args << ": " << shot.run.text;
        EXPECT_THAT(shot.run.text, HasSubstr(c.says)) << c.args;
        EXPECT_FALSE(std::filesystem::exists(Pictures().Path() / "bad.png")) << c.args;
    }
}

TEST_F(Screenshots, AnySceneCanBePhotographedAndItsButtonsClickedThroughToAPanel) {
    // The splash at 0.7 s: three of its five yellow dots on the meadow green.
    const Shot splashShot = Shoot("splash", "--scene SplashScreen --after 0.7 --size 540x960");
    const std::string& splash = splashShot.path;
    ASSERT_FALSE(splash.empty()) << "the screenshot command failed: " << splashShot.run.text;
    Picture s(splash);
    ASSERT_TRUE(s.Loaded());
    EXPECT_TRUE(Near(s.At(8, 4), {31, 92, 56}, 20)) << "the splash's green";
    int dots = 0;
    for (int x = 150; x < 400; x += 40) dots += Near(s.At(x + 40, 600), {255, 214, 51}, 40) ? 1 : 0;
    EXPECT_EQ(dots, 3);

    // The privacy policy from the menu's settings: its pale page fills the middle, dark text on it.
    const Shot privacyShot =
        Shoot("privacy", "--scene MainMenu --after 1 --press Close,Close,SettingBtn,Close,PrivacyPolicyButton --size 540x960");
    const std::string& privacy = privacyShot.path;
    ASSERT_FALSE(privacy.empty()) << "the screenshot command failed: " << privacyShot.run.text;
    Picture p(privacy);
    ASSERT_TRUE(p.Loaded());
    int paper = 0, ink = 0;
    for (int y = 150; y < 800; y += 4)
        for (int x = 20; x < 520; x += 4) {
            const Rgb c = p.At(x, y);
            paper += Near(c, {247, 245, 235}, 12) ? 1 : 0;
            ink += c.r < 90 && c.g < 90 && c.b < 90 ? 1 : 0;
        }
    EXPECT_GT(paper, 10000) << "no page";
    EXPECT_GT(ink, 300) << "no text on the page";
}

TEST_F(Screenshots, AButtonHeldDownIsDrawnDarkerThanWhenLetGoAndItsNeighboursAreNot) {
    const std::string menu = "--scene MainMenu --after 1 --press Close,Close --size 540x960";
    const Shot up = Shoot("released", menu), held = Shoot("held", menu + " --hold StoreBtn");
    ASSERT_FALSE(up.path.empty() || held.path.empty()) << up.run.text << held.run.text;
    Picture a(up.path), b(held.path);
    ASSERT_TRUE(a.Loaded() && b.Loaded());
    // The store's face beside its caption, and the coins' button next to it.
    const Rgb storeUp = a.At(35, 850), storeHeld = b.At(35, 850), coinsUp = a.At(165, 850), coinsHeld = b.At(165, 850);
    EXPECT_LT(storeHeld.r + storeHeld.g + storeHeld.b, storeUp.r + storeUp.g + storeUp.b - 60) << "the held button is not darker";
    EXPECT_TRUE(Near(coinsHeld, coinsUp, 2)) << "its neighbour changed too";
}

} // namespace
