// The legal documents in the window: the page scrolls (the wheel and a drag both scroll by pixels), its text wraps,
// what lies outside the page is clipped, the whole text shows at a size a phone reads, and the back key closes the
// panel but not the banner.
#include <gtest/gtest.h>

#include "app/window/BackKey.h"
#include "app/window/UiView.h"
#include "app/window/support/TextMeasure.h"
#include "content/scenes/NoticeCanvases.h"
#include "engine/device/Resources.h"
#include "engine/ui/ScrollRect.h"
#include "game/foundation/EventManager.h"
#include "game/platform/PrivacyPolicyTool.h"
#include "support/EngineFixture.h"

namespace {

constexpr float kWindowScale = 540.f / 720.f;   // window pixels to a reference pixel at 540x960
constexpr float kMarginPixels = 12.f;           // window pixels between the page's edges and its text at 540x960

} // namespace

class DocumentScroll : public testing_support::EngineFixture {
protected:
    DocumentScroll() {
        engine::Resources::SetFolder(GALLOP_CONTENT_DIR "/texts");
        game::PrivacyPolicyTool::LoadUserAgreement();
        GetEngine().Scenes().Register("Menu", [](engine::Engine& e, engine::Scene&) {
            content::BuildProcessCanvases(e);
            (void)content::AddNoticePanels(e);
        });
        GetEngine().LoadSceneNow("Menu");
        Frame();
        game::EventManager::Instance().DispatchClientEvent(game::ClientEventType::OpenPrivacyPolicyPanel);
        view.Gather(GetEngine(), 540, 960);
    }
    // The document's text as last gathered.
    const desktop::UiElement& Document() {
        for (const desktop::UiElement& e : view.Elements())
            if (e.shape == desktop::UiShape::Text && e.wrap) return e;
        throw std::runtime_error("no document on screen");
    }
    engine::ScrollRect& Scroll() { return *GetEngine().Find("Scroll")->GetComponent<engine::ScrollRect>(); }

    desktop::UiView view;
};

TEST_F(DocumentScroll, TheTextWrapsInsideThePageAndIsClippedToIt) {
    const desktop::UiElement& text = Document();
    EXPECT_NEAR(text.max.x - text.min.x, 524.f * kWindowScale, 0.5f);
    EXPECT_TRUE(text.clipped);
    EXPECT_LT(text.clipMax.y - text.clipMin.y, text.max.y - text.min.y) << "the page is shorter than the text";
    EXPECT_NEAR(text.min.x - text.clipMin.x, kMarginPixels, 0.5f);
    EXPECT_NEAR(text.clipMax.x - text.max.x, kMarginPixels, 0.5f);
    EXPECT_NEAR(text.clipMin.x + text.clipMax.x, 540.f, 0.5f) << "the page stands in the middle of the window";
}

TEST_F(DocumentScroll, ScrollingMovesTheTextByThePixelsAskedAndStopsAtItsEnds) {
    const float top = Document().min.y;
    const glm::vec2 onPage{270.f, 480.f};
    ASSERT_TRUE(view.ScrollAt(onPage, 100.f));   // towards the end: the text moves up
    EXPECT_LT(Scroll().VerticalNormalizedPosition(), 1.f);
    view.Gather(GetEngine(), 540, 960);
    EXPECT_NEAR(Document().min.y, top - 100.f, 0.5f);

    ASSERT_TRUE(view.ScrollAt(onPage, 1e6f));
    EXPECT_FLOAT_EQ(Scroll().VerticalNormalizedPosition(), 0.f);
    view.Gather(GetEngine(), 540, 960);
    EXPECT_NEAR(Document().max.y, Document().clipMax.y + kMarginPixels, 1.f) << "the text's end shows at the page's foot";
    ASSERT_TRUE(view.ScrollAt(onPage, -1e6f));
    EXPECT_FLOAT_EQ(Scroll().VerticalNormalizedPosition(), 1.f);

    EXPECT_FALSE(view.ScrollAt({270.f, 940.f}, 100.f)) << "outside the page nothing scrolls";
}

TEST_F(DocumentScroll, TheWheelOverAnAdThatCoversThePageLeavesThePageWhereItIs) {
    game::EventManager::Instance().DispatchClientEvent(game::ClientEventType::OpenInters);
    Frame();
    view.Gather(GetEngine(), 540, 960);
    EXPECT_FALSE(view.ScrollAt({270.f, 480.f}, 100.f));
    EXPECT_FLOAT_EQ(Scroll().VerticalNormalizedPosition(), 1.f);
}

TEST_F(DocumentScroll, EachDocumentShowsWholeInAReadableSizeOnAPageItOverflows) {
    constexpr float kReadablePixels = 18.f;   // a long text read on a 540-wide phone
    const testing_support::TextMeasure measure;
    struct Case {
        const char* name;
        game::ClientEventType open;
    };
    for (const Case& c : {Case{"privacy policy", game::ClientEventType::OpenPrivacyPolicyPanel},
                          Case{"user agreement", game::ClientEventType::OpenUserAgreementPanel}}) {
        SCOPED_TRACE(c.name);
        game::EventManager::Instance().DispatchClientEvent(c.open);
        view.Gather(GetEngine(), 540, 960);
        const desktop::UiElement& text = Document();
        EXPECT_GE(text.fontSize, kReadablePixels);
        const float width = text.max.x - text.min.x, height = text.max.y - text.min.y;
        // The text starts a margin below the area's top and shows down to its foot.
        EXPECT_LE(measure.Size(*text.text, text.fontSize, width).y, height - kMarginPixels) << "the text's end is cut off";
        EXPECT_GT(height, text.clipMax.y - text.clipMin.y) << "the page holds it all: nothing to scroll";
        ASSERT_EQ(desktop::PressBackKey(GetEngine(), view), desktop::BackAction::Closed);
    }
}

TEST_F(DocumentScroll, TheBackKeyClosesThePanelAndLeavesTheBannerAlone) {
    game::EventManager::Instance().DispatchClientEvent(game::ClientEventType::OpenBanner);
    view.Gather(GetEngine(), 540, 960);
    EXPECT_EQ(desktop::PressBackKey(GetEngine(), view), desktop::BackAction::Closed);
    EXPECT_EQ(GetEngine().Find("UiCanvas_PrivacyPolicy"), nullptr);
    view.Gather(GetEngine(), 540, 960);
    EXPECT_EQ(desktop::PressBackKey(GetEngine(), view), desktop::BackAction::None);
    EXPECT_NE(GetEngine().Find("UiCanvas_Banner"), nullptr);
}
