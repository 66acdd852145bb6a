// The results board's share button: clear of the board's other buttons, and pressed it saves
// the next drawn frame under the vignette and says where.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/host/RaceSetup.h"
#include "content/GameContent.h"
#include "content/scenes/UiKit.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/Strings.h"
#include "support/EngineFixture.h"

using engine::SceneObject;

// Each test starts on a race scene whose results board the constructor has switched on by hand,
// with no race run. Pressing Share only leaves a request with the application; the picture is
// written when a test, standing in for the host, hands a frame to DeliverScreenshot. So the order
// is press, deliver, then look at the disk.
class ResultsShare : public testing_support::EngineFixture {
protected:
    ResultsShare() {
        engine::Log::SetStderrEnabled(false);
        content::RegisterScenes(GetEngine());
        GetEngine().LoadSceneNow(host::PrepareRace(GetEngine(), {}));
        Frame();
        SceneObject* canvas = GetEngine().Find("Canvas");
        // With no canvas the loop runs over an empty list and `board` stays null. A constructor
        // cannot use ASSERT, so the tests check the pointer themselves, through REQUIRE_BOARD.
        for (const auto& child : canvas ? canvas->Children() : decltype(canvas->Children()){})
            if (child->Name() == "StatsPanel") board = child.get();
        if (board) board->SetActive(true);
        Frame();
    }
    ~ResultsShare() override { engine::Log::SetStderrEnabled(true); }

    static engine::UiRect RectOf(const SceneObject& o) {
        return o.GetComponent<engine::RectTransform>()->RectOnCanvas(content::ui::kReference);
    }
    // The comparisons are strict, so rectangles that only share an edge do not overlap: if a ends
    // at x = 100 where b begins, 100 < 100 is false.
    static bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
        return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
    }

    SceneObject* board = nullptr;
};

// Every test needs the board shown.
#define REQUIRE_BOARD() ASSERT_TRUE(board) << "no StatsPanel under Canvas"

TEST_F(ResultsShare, TheButtonSitsOnTheBoardClearOfItsOtherButtons) {
    REQUIRE_BOARD();
    SceneObject* share = GetEngine().Find("/Canvas/StatsPanel/Share");
    ASSERT_TRUE(share);
    const engine::UiRect mine = RectOf(*share);
    const engine::UiRect screen{{0.f, 0.f}, content::ui::kReference};
    // A rectangle with both its opposite corners on the screen lies wholly on it.
    EXPECT_TRUE(screen.Contains(mine.min) && screen.Contains(mine.Max()));
    // The notice and the final time are in the list too, so the button may not cover the board's
    // texts either.
    for (const char* other : {"Next", "Restart", "Menu", "DoubleCoins", "ShareNotice", "FinalTime"}) {
        SceneObject* o = board->FindChild(other);
        ASSERT_TRUE(o) << other;
        EXPECT_FALSE(Overlap(mine, RectOf(*o))) << other;
    }
}

TEST_F(ResultsShare, PressedItSavesTheNextDrawnFrameAndSaysWhere) {
    REQUIRE_BOARD();
    SceneObject* share = GetEngine().Find("/Canvas/StatsPanel/Share");
    ASSERT_TRUE(share->GetComponent<engine::Button>()->Press());
    ASSERT_TRUE(GetEngine().App().ScreenshotRequested());
    engine::Texture2D frame(54, 96);
    GetEngine().App().DeliverScreenshot(frame);   // as the desktop host does after drawing
    const std::filesystem::path file =
        std::filesystem::path(GetEngine().App().PersistentDataPath()) / "Pictures" / "sharedScreenshot.jpg";
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(GetEngine().Find("/Canvas/StatsPanel/ShareNotice")->GetComponent<engine::Text>()->GetText(),
              "截图已保存：" + file.string());
    // Delivering the frame uses the request up; one press gives one picture.
    EXPECT_FALSE(GetEngine().App().ScreenshotRequested());
}

TEST_F(ResultsShare, TheSavedPictureIsHandedToAHostThatCanGiveItToThePlayer) {
    REQUIRE_BOARD();
    std::vector<std::string> offered;   // the browser downloads what it is handed
    // The handler holds a reference to the local `offered`, while the application belongs to the
    // fixture and outlives the test body, hence the reset to nullptr at the end.
    GetEngine().App().SetFileHandler([&offered](const std::string& path) { offered.push_back(path); });
    ASSERT_TRUE(GetEngine().Find("/Canvas/StatsPanel/Share")->GetComponent<engine::Button>()->Press());
    GetEngine().App().DeliverScreenshot(engine::Texture2D(54, 96));
    const std::filesystem::path file =
        std::filesystem::path(GetEngine().App().PersistentDataPath()) / "Pictures" / "sharedScreenshot.jpg";
    EXPECT_EQ(offered, std::vector<std::string>{file.string()});
    GetEngine().App().SetFileHandler(nullptr);
}

TEST_F(ResultsShare, AFrameThatComesAfterTheBoardHasGoneIsDropped) {
    REQUIRE_BOARD();
    ASSERT_TRUE(GetEngine().Find("/Canvas/StatsPanel/Share")->GetComponent<engine::Button>()->Press());
    GetEngine().LoadSceneNow(std::string(game::Strings::mainScene));
    GetEngine().App().DeliverScreenshot(engine::Texture2D(4, 4));
    // The test looks for the folder, not the file, so it needs a data path where no picture was
    // saved before.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(GetEngine().App().PersistentDataPath()) / "Pictures"));
}
