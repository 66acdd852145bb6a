// The pop-in panels of the shipped scenes: each has items to pop in, every one of them still
// there, so that its waiting items (a close button among them) show when the sequence ends.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/GameContent.h"
#include "content/scenes/StartupScenes.h"
#include "game/foundation/Strings.h"
#include "game/progression/UIAnimationsManager.h"
#include "support/EngineFixture.h"

namespace {

class PopInPanels : public testing_support::EngineFixture {};

std::string PathOf(const engine::SceneObject& o) {
    return o.Parent() ? PathOf(*o.Parent()) + "/" + o.Name() : "/" + o.Name();
}

} // namespace

TEST_F(PopInPanels, EveryShippedPopInPanelHasItemsToScale) {
    content::RegisterScenes(GetEngine());
    int panels = 0;
    for (std::string_view scene : {content::kConsentScene, content::kSplashScreen, game::Strings::mainMenu,
                                   game::Strings::mainScene, game::Strings::freeModeScene}) {
        SCOPED_TRACE(scene);
        GetEngine().LoadSceneNow(std::string(scene));
        Frame();
        for (const auto* objects : {&GetEngine().ActiveScene(), &GetEngine().SurvivingObjects()}) {
            for (const auto& root : objects->Roots()) {
                for (const game::UIAnimationsManager* pop : root->GetComponentsInChildren<game::UIAnimationsManager>(true)) {
                    ++panels;
                    const std::string at = PathOf(pop->GetObject());
                    EXPECT_FALSE(pop->scaleAbleItems.empty()) << at;
                    for (const auto& item : pop->scaleAbleItems) EXPECT_TRUE(item) << at << ": an item that is gone";
                }
            }
        }
    }
    EXPECT_GT(panels, 0) << "the menu's panels pop in";
}
