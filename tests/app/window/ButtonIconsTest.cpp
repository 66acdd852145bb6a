// The menu's buttons carry their pictures beside their words: every picture lies inside its
// button, and clear of the caption's letters, at the phone and the desktop sizes.
#include <gtest/gtest.h>

#include <string>

#include "app/window/UiView.h"
#include "app/window/support/TextMeasure.h"
#include "content/GameContent.h"
#include "engine/core/SceneObject.h"
#include "game/foundation/Strings.h"
#include "support/EngineFixture.h"

namespace {

class ButtonIcons : public testing_support::EngineFixture {};

TEST_F(ButtonIcons, EveryMenuButtonsPictureSitsInsideItAndClearOfItsWords) {
    content::RegisterScenes(GetEngine());
    GetEngine().LoadSceneNow(std::string(game::Strings::mainMenu));
    Frame();
    GetEngine().Find("SignInPanel")->SetActive(false);   // the sign-in a fresh store opens covers nothing we measure, but shut it
    Frame();
    const testing_support::TextMeasure measure;
    desktop::UiView view;
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        view.Gather(GetEngine(), width, height);
        int pictures = 0;
        for (const desktop::UiElement& icon : view.Elements()) {
            if (icon.object->Name() != "Icon" || !icon.object->Parent()) continue;
            const engine::SceneObject* button = icon.object->Parent();
            ++pictures;
            for (const desktop::UiElement& e : view.Elements()) {
                if (e.object == button && e.shape == desktop::UiShape::Button) {
                    EXPECT_GE(icon.min.x, e.min.x) << button->Name();
                    EXPECT_LE(icon.max.x, e.max.x) << button->Name();
                    EXPECT_GE(icon.min.y, e.min.y) << button->Name();
                    EXPECT_LE(icon.max.y, e.max.y) << button->Name();
                }
                if (e.shape != desktop::UiShape::Text || e.object->Parent() != button) continue;
                // The letters as drawn: centred in the caption's rectangle.
                const float letters = measure.Size(*e.text, e.fontSize, 0.f).x;
                const float left = (e.min.x + e.max.x - letters) * 0.5f;
                EXPECT_GE(left, icon.max.x) << button->Name() << " '" << *e.text << "' runs into its picture";
            }
        }
        EXPECT_GE(pictures, 13) << "the main page's buttons each with a picture";
    }
}

} // namespace
