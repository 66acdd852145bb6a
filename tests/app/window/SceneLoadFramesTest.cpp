// What the window shows across 重新开始: the loading screen, its words and its gold dots, until the
// new race has had its first frame — never a half-built frame of either scene in between.
#include <gtest/gtest.h>

#include <string>

#include "app/host/RaceSetup.h"
#include "app/window/DesktopHost.h"
#include "app/window/UiView.h"
#include "content/GameContent.h"
#include "engine/runtime/Engine.h"
#include "game/race/TaskManager.h"
#include "support/EngineFixture.h"

namespace {

constexpr glm::vec4 kGold{1.f, 0.84f, 0.f, 1.f};

// Compares whole strings, so a caption that merely contains the words does not count. Elements
// with no text are passed over before the pointer is read.
bool Shows(const desktop::UiView& view, const std::string& text) {
    for (const desktop::UiElement& e : view.Elements())
        if (e.text && *e.text == text) return true;
    return false;
}

// Everything drawn over the last element that fills the window.
std::vector<desktop::UiElement> OnTop(const desktop::UiView& view, int width, int height) {
    const auto& all = view.Elements();
    size_t cover = 0;
    // The loop keeps the last match, since elements come in drawing order and a later one lies on
    // top. With window-filling elements at 1 and 4 out of 7, elements 5 and 6 are returned.
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].min.x <= 0.f && all[i].min.y <= 0.f && all[i].max.x >= width && all[i].max.y >= height) cover = i;
    return {all.begin() + static_cast<long>(cover) + 1, all.end()};
}

} // namespace

class SceneLoadFrames : public testing_support::EngineFixture {
protected:
    SceneLoadFrames() {
        engine::Log::SetStderrEnabled(false);
        content::RegisterScenes(GetEngine());
        GetEngine().LoadSceneNow(host::PrepareRace(GetEngine(), {1, "normal"}));
        Frame();
        race = host::OpenRace(GetEngine(), [this] { Frame(); });
        RunSeconds(1.0);
    }
    ~SceneLoadFrames() override { engine::Log::SetStderrEnabled(true); }

    // Tells the two scenes apart: it holds while the old race's manager lives and turns false once
    // that race is gone.
    engine::Handle<game::TaskManager> race;
};

TEST_F(SceneLoadFrames, ARestartShowsTheLoadingScreenUntilTheNewRaceIsSetUp) {
    ASSERT_TRUE(race);
    race->Restart();
    desktop::UiView view;
    int loadingFrames = 0;
    bool newRaceShown = false;
    for (double t = 0; t < 3.0 && !newRaceShown; t += kFrame) {
        Frame();
        // Frames the host would keep off the window are left out, so they are neither checked nor
        // counted.
        if (!desktop::DesktopHost::WorthShowing(GetEngine())) continue;
        view.Gather(GetEngine(), 540, 960);
        if (race) {
            ++loadingFrames;
            EXPECT_TRUE(Shows(view, "加载中")) << "at " << t << " s";
            for (const desktop::UiElement& e : OnTop(view, 540, 960))
                if (!e.text) {
                    EXPECT_EQ(e.color, kGold) << "only the gold dots lie on the loading screen, at " << t << " s";
                }
        } else {
            newRaceShown = true;
            EXPECT_TRUE(Shows(view, "免费试用皮肤")) << "the new race's first frame shown has its offer up";
        }
    }
    // Guards the checks in the loop: had the old race vanished at once, not one loading frame
    // would have been looked at.
    EXPECT_GT(loadingFrames, 60);
    EXPECT_TRUE(newRaceShown);
}
