// The instruction panel of level 3 explains the dangers' looks, in the colours the course wears.
#include <gtest/gtest.h>

#include <string>

#include "content/GameContent.h"
#include "content/look/Palette.h"
#include "engine/core/SceneObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/Strings.h"
#include "game/race/TaskManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;

// Loads the main scene with level 3 stored and reads the legend inside its instruction panel. The
// level is written before the scene loads, and one frame runs before the panel is looked up. Each
// row must have words and a mark, and two of the marks are then compared with the summer palette.
class DangerLegend : public testing_support::EngineFixture {};

// The image gives its colour as a glm::vec4, so the palette's colour is converted to compare all
// four components, alpha included.
glm::vec4 Rgba(engine::Color c) { return {c.r, c.g, c.b, c.a}; }

TEST_F(DangerLegend, TheLevelThreePanelShowsWhatEachDangersLookMeans) {
    engine::Engine& e = GetEngine();
    e.Store().SetInt(game::Strings::gameLevel, 3);
    content::RegisterScenes(e);
    e.LoadSceneNow(std::string(game::Strings::mainScene));
    Frame();

    auto* tm = e.FindObjectOfType<game::TaskManager>();
    ASSERT_NE(tm, nullptr);
    ASSERT_TRUE(tm->isInstruction);
    SceneObject& panel = *tm->uI_Elements.instructionPanel;
    ASSERT_TRUE(panel.ActiveInHierarchy());
    SceneObject* legend = panel.FindChild("Legend");
    ASSERT_NE(legend, nullptr);
    // Active in the hierarchy, not just in itself: a hidden parent would keep the legend off the
    // screen.
    ASSERT_TRUE(legend->ActiveInHierarchy());
    for (const char* row : {"DoorClosed", "DoorSoon", "DoorOpen", "JumpPad", "Hurdle", "Gap"}) {
        SceneObject* r = legend->FindChild(row);
        ASSERT_NE(r, nullptr) << row;
        EXPECT_FALSE(r->FindChild("Words")->GetComponent<engine::Text>()->GetText().empty()) << row;
        EXPECT_NE(r->FindChild("Mark"), nullptr) << row;
    }
    // The marks are the course's own colours: the pads and the bales as every course paints them.
    const content::CourseSurfaces summer = content::Palette::Summer();
    // The expected colours are read from the palette, not written out, so a repaint passes as long
    // as the legend follows it.
    EXPECT_EQ(legend->FindChild("JumpPad/Mark")->GetComponent<engine::Image>()->Color(), Rgba(summer.pad->color));
    EXPECT_EQ(legend->FindChild("Hurdle/Mark")->GetComponent<engine::Image>()->Color(), Rgba(summer.hurdle->color));
}

} // namespace
