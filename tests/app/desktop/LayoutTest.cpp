// Layout: every canvas of every scene, each of its panels shown in turn, laid out by the
// desktop's own UI view at the phone and desktop window sizes — no label wider than its
// rectangle, no caption outside its button, no two buttons of a panel on top of each other and
// no control off the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <imgui.h>

#include "app/desktop/GameFont.h"
#include "app/desktop/UiView.h"
#include "content/GameContent.h"
#include "content/scenes/StartupScenes.h"
#include "content/scenes/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/Strings.h"
#include "support/EngineFixture.h"

namespace {

struct WindowSize {
    int width, height;
};
constexpr WindowSize kWindowSizes[] = {{540, 960}, {720, 1280}, {1080, 1920}, {1280, 720}};

constexpr float kSlackPixels = 1.f;      // rounding of the layout maths
constexpr float kCjkEm = 1.f;            // width of a CJK glyph, in font sizes, without the atlas
constexpr float kLatinEm = 0.55f;        // width of a Latin glyph, in font sizes, without the atlas

// Text extents: the atlas's own metrics when the font file is there, else an estimate per glyph.
class TextMeasure {
public:
    TextMeasure() {
        if (!std::filesystem::exists(desktop::kFontFile)) return;
        font = desktop::AddGameFont(atlas, std::string(GALLOP_CONTENT_DIR) + "/texts", "");
        if (font) atlas.Build();
    }
    [[nodiscard]] ImVec2 Size(const std::string& text, float fontSize, float wrapWidth) const {
        if (font) return font->CalcTextSizeA(fontSize, FLT_MAX, wrapWidth, text.data(), text.data() + text.size());
        float line = 0.f, widest = 0.f;
        int lines = 1;
        for (size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c == '\n') { widest = std::max(widest, line); line = 0.f; ++lines; continue; }
            if ((c & 0xC0) == 0x80) continue;               // a continuation byte
            line += fontSize * (c >= 0xE0 ? kCjkEm : kLatinEm);
        }
        return {std::max(widest, line), fontSize * static_cast<float>(lines)};
    }

private:
    ImFontAtlas atlas;
    ImFont* font = nullptr;
};

std::string RectOf(const desktop::UiElement& e) {
    std::ostringstream out;
    out << " [" << e.min.x << "," << e.min.y << " .. " << e.max.x << "," << e.max.y << "]";
    return out.str();
}

std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.Name();
    for (const engine::SceneObject* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
    return path;
}

// The nearest object at or above that carries a button.
const engine::SceneObject* ButtonAbove(const engine::SceneObject* object) {
    for (; object; object = object->Parent())
        if (object->GetComponent<engine::Button>()) return object;
    return nullptr;
}

bool Holds(const engine::SceneObject& above, const engine::SceneObject* object) {
    for (; object; object = object->Parent())
        if (object == &above) return true;
    return false;
}

// Whether an object covers the whole reference screen: a page, or a dimmed panel over one.
bool FillsScreen(const engine::SceneObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    return rect && rect->Size().x >= content::ui::kScreen.x && rect->Size().y >= content::ui::kScreen.y;
}

// The panel an object belongs to: the nearest screen-filling object above it, or the child of
// the canvas it lies under. A panel over another is a layer of its own.
const engine::SceneObject* LayerOf(const engine::SceneObject& canvas, const engine::SceneObject* object) {
    for (; object && object->Parent(); object = object->Parent())
        if (object->Parent() == &canvas || FillsScreen(*object)) return object;
    return nullptr;
}

bool IsCloser(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("close") != std::string::npos;
}

bool Overlap(const desktop::UiElement& a, const desktop::UiElement& b) {
    return a.min.x + kSlackPixels < b.max.x && b.min.x + kSlackPixels < a.max.x && a.min.y + kSlackPixels < b.max.y &&
           b.min.y + kSlackPixels < a.max.y;
}

bool Inside(glm::vec2 min, glm::vec2 max, glm::vec2 outerMin, glm::vec2 outerMax) {
    return min.x >= outerMin.x - kSlackPixels && min.y >= outerMin.y - kSlackPixels && max.x <= outerMax.x + kSlackPixels &&
           max.y <= outerMax.y + kSlackPixels;
}

// Findings the walk makes that are not faults of the scene data, or not the scene data's to
// fix, each with its reason. Matched against a fault without its window size.
constexpr const char* kKnownFindings[] = {
    // The walk shows each hidden part on its own, but the daily sign-in shows its claim button or
    // its close button in the same place, never both.
    "MenuCanvas/DailyRewards/SignInPanel/Box/Claim overlaps MenuCanvas/DailyRewards/SignInPanel/Box/Close",
    // Once the day's reward is claimed the sign-in shows its close button under the list beside
    // the window's corner cross: both are buttons the sign-in's rules show, so the scene cannot
    // drop either without leaving the panel without a way out in the other state.
    "more than one close button: MenuCanvas/DailyRewards/SignInPanel/Box/Close MenuCanvas/DailyRewards/SignInPanel/Box/Close",
};

bool Known(const std::string& fault) {
    const std::string what = fault.substr(0, fault.find(" at "));
    return std::any_of(std::begin(kKnownFindings), std::end(kKnownFindings), [&](const char* known) { return what == known; });
}

class LayoutTest : public testing_support::EngineFixture {
protected:
    // The faults of one canvas as laid out now, each once however often it shows.
    void Check(const engine::SceneObject& canvas, const WindowSize& size) {
        desktop::UiView view;
        view.Gather(GetEngine(), size.width, size.height);
        const glm::vec2 window{static_cast<float>(size.width), static_cast<float>(size.height)};
        std::vector<const desktop::UiElement*> mine;
        for (const desktop::UiElement& e : view.Elements())
            if (e.object && Holds(canvas, e.object)) mine.push_back(&e);
        const std::string at = " at " + std::to_string(size.width) + "x" + std::to_string(size.height);

        for (const desktop::UiElement* e : mine) {
            const std::string name = PathOf(*e->object);
            // Scrolled content may lie beyond its view and the window; it is checked within the view.
            const bool visible = !e->clipped || (e->max.y > e->clipMin.y && e->min.y < e->clipMax.y);
            if (!e->clipped && e->shape != desktop::UiShape::Panel && !Inside(e->min, e->max, glm::vec2(0.f), window))
                faults.insert(name + ": off screen" + at + RectOf(*e));
            if (e->shape != desktop::UiShape::Text || !visible) continue;
            const ImVec2 text = measure.Size(*e->text, e->fontSize, e->wrap ? e->max.x - e->min.x : 0.f);
            if (text.x > e->max.x - e->min.x + kSlackPixels || text.y > e->max.y - e->min.y + kSlackPixels) {
                std::ostringstream out;
                out << name << ": \"" << *e->text << "\" needs " << text.x << "x" << text.y << " in "
                    << e->max.x - e->min.x << "x" << e->max.y - e->min.y << at;
                faults.insert(out.str());
            }
            if (const engine::SceneObject* owner = ButtonAbove(e->object))
                for (const desktop::UiElement* b : mine)
                    if (b->object == owner && b->shape == desktop::UiShape::Button && !Inside(e->min, e->max, b->min, b->max))
                        faults.insert(name + ": caption outside its button" + at + RectOf(*e) + " in" + RectOf(*b));
        }
        // One way out of a panel: a second close button beside the first is one too many.
        std::map<const engine::SceneObject*, std::vector<std::string>> closers;
        for (const desktop::UiElement* e : mine)
            if (e->shape == desktop::UiShape::Button && !e->clipped && IsCloser(e->object->Name()))
                closers[LayerOf(canvas, e->object)].push_back(PathOf(*e->object));
        for (const auto& [layer, names] : closers)
            if (names.size() > 1) {
                std::string all;
                for (const std::string& n : names) all += " " + n;
                faults.insert("more than one close button:" + all + at);
            }
        for (size_t i = 0; i < mine.size(); ++i)
            for (size_t j = i + 1; j < mine.size(); ++j) {
                const desktop::UiElement& a = *mine[i];
                const desktop::UiElement& b = *mine[j];
                if (a.shape != desktop::UiShape::Button || b.shape != desktop::UiShape::Button || a.clipped || b.clipped) continue;
                if (LayerOf(canvas, a.object) != LayerOf(canvas, b.object)) continue;   // a panel lies over the page
                if (Holds(*a.object, b.object) || Holds(*b.object, a.object)) continue;
                if (Overlap(a, b)) faults.insert(PathOf(*a.object) + " overlaps " + PathOf(*b.object) + at);
            }
    }

    // Every canvas now loaded, shown as it opens and then with each of its panels in turn.
    void WalkCanvases() {
        std::vector<engine::SceneObject*> canvases;
        for (const auto* scene : {&GetEngine().ActiveScene(), &GetEngine().SurvivingObjects()})
            for (const auto& root : scene->Roots())
                if (root->GetComponent<engine::Canvas>()) canvases.push_back(root.get());
        for (engine::SceneObject* canvas : canvases) {
            walked.insert(canvas->Name());
            const bool wasShown = canvas->ActiveSelf();
            canvas->SetActive(true);
            for (const WindowSize& size : kWindowSizes) Check(*canvas, size);
            for (const auto& child : canvas->Children()) {
                const bool childShown = child->ActiveSelf();
                child->SetActive(true);
                for (const WindowSize& size : kWindowSizes) Check(*canvas, size);
                ShowHiddenParts(*canvas, *child);
                child->SetActive(childShown);
            }
            canvas->SetActive(wasShown);
        }
    }

    // The parts of a panel that open only in some states (an offer, a badge, a second button),
    // each shown on its own with what the panel already shows.
    void ShowHiddenParts(const engine::SceneObject& canvas, engine::SceneObject& object) {
        for (const auto& child : object.Children()) {
            if (!child->ActiveSelf()) {
                child->SetActive(true);
                for (const WindowSize& size : kWindowSizes) Check(canvas, size);
                ShowHiddenParts(canvas, *child);
                child->SetActive(false);
            } else {
                ShowHiddenParts(canvas, *child);
            }
        }
    }

    TextMeasure measure;
    std::set<std::string> faults;
    std::set<std::string> walked;   // the canvases' names
};

} // namespace

TEST_F(LayoutTest, EveryPanelOfEveryScreenFitsItsWindowAtEverySize) {
    content::RegisterScenes(GetEngine());
    for (std::string_view scene : {content::kConsentScene, content::kSplashScreen, game::Strings::mainMenu,
                                   game::Strings::mainScene, game::Strings::freeModeScene}) {
        GetEngine().LoadSceneNow(std::string(scene));
        Frame();
        WalkCanvases();
    }
    // The walk reached the canvases that live across scenes as well as the scenes' own.
    for (const char* canvas : {"MenuCanvas", "Canvas", "UiCanvas_Tip", "UiCanvas_SettingPanel", "UiCanvas_Banner"})
        EXPECT_TRUE(walked.count(canvas)) << canvas;
    std::string report;
    for (const std::string& fault : faults)
        if (!Known(fault)) report += fault + "\n";
    EXPECT_EQ(report, "");
}
