// Layout: every canvas of every scene, each of its panels shown in turn, laid out by the
// desktop's own UI view at the phone, desktop and square window sizes — no label wider than its
// rectangle, no caption outside its button, no two buttons of a panel on top of each other, one
// close button a panel, no control off the window, and nothing under a panel clickable — and the
// screens a player meets, opened as a player opens them, with nothing on them overlapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/host/RaceSetup.h"
#include "app/window/UiView.h"
#include "app/window/support/TextMeasure.h"
#include "content/GameContent.h"
#include "content/scenes/StartupScenes.h"
#include "content/scenes/UiKit.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/Strings.h"
#include "support/EngineFixture.h"

namespace {

struct WindowSize {
    int width, height;
};
constexpr WindowSize kWindowSizes[] = {{540, 960}, {720, 1280}, {1080, 1920}, {1280, 720}, {960, 960}};

constexpr float kSlackPixels = 1.f;      // rounding of the layout maths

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
    if (!rect) return false;
    const bool stretched = rect->AnchorMin() == glm::vec2(0.f) && rect->AnchorMax() == glm::vec2(1.f) && rect->Size() == glm::vec2(0.f);
    return stretched || (rect->Size().x >= content::ui::kReference.x && rect->Size().y >= content::ui::kReference.y);
}

bool Covers(const desktop::UiElement& e, glm::vec2 window) {
    return e.min.x <= kSlackPixels && e.min.y <= kSlackPixels && e.max.x >= window.x - kSlackPixels && e.max.y >= window.y - kSlackPixels;
}

// Two parts of a panel in one place are each other's alternatives (buy or select, claim or
// close): the game shows one of them at a time.
bool SamePlace(const engine::SceneObject& a, const engine::SceneObject& b) {
    const auto* ra = a.GetComponent<engine::RectTransform>();
    const auto* rb = b.GetComponent<engine::RectTransform>();
    if (!ra || !rb) return false;
    const engine::UiRect x = ra->RectOnCanvas(content::ui::kReference), y = rb->RectOnCanvas(content::ui::kReference);
    return glm::all(glm::lessThan(glm::abs(x.Center() - y.Center()), glm::vec2(kSlackPixels))) &&
           glm::all(glm::lessThan(glm::abs(x.size - y.size), glm::vec2(kSlackPixels)));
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

// Where the glyphs of a text land in its box, as the UI pass places them.
std::pair<glm::vec2, glm::vec2> InkOf(const desktop::UiElement& e, const testing_support::TextMeasure& measure) {
    const ImVec2 size = measure.Size(*e.text, e.fontSize, e.wrap ? e.max.x - e.min.x : 0.f);
    const int column = static_cast<int>(e.alignment) % 3, row = static_cast<int>(e.alignment) / 3;
    const float x = column == 0 ? e.min.x : column == 1 ? (e.min.x + e.max.x - size.x) / 2.f : e.max.x - size.x;
    const float y = row == 0 ? e.min.y : row == 1 ? (e.min.y + e.max.y - size.y) / 2.f : e.max.y - size.y;
    return {{x, y}, {x + size.x, y + size.y}};
}

bool Seen(const desktop::UiElement& e) {
    const bool inView = !e.clipped || (e.max.y > e.clipMin.y && e.min.y < e.clipMax.y);
    return inView && e.color.a > 0.f && e.shape != desktop::UiShape::Bar && e.shape != desktop::UiShape::Toggle;
}

class LayoutTest : public testing_support::EngineFixture {
protected:
    // Parts of one parent that share pixels where neither holds the other as its ground — two
    // buttons, a text over a picture's edge, two pictures that cut into each other — and any two
    // texts of one panel whose glyphs meet.
    void CheckSiblings(const desktop::UiView& view, const std::string& at) {
        std::vector<const desktop::UiElement*> seen;
        for (const desktop::UiElement& e : view.Elements())
            if (e.object && e.object->Parent() && Seen(e)) seen.push_back(&e);
        for (size_t i = 0; i < seen.size(); ++i)
            for (size_t j = i + 1; j < seen.size(); ++j) {
                const desktop::UiElement& a = *seen[i];
                const desktop::UiElement& b = *seen[j];
                if (a.object == b.object || a.clipped != b.clipped) continue;
                // Beside its siblings, a text meets every text of its panel, wherever they hang in it.
                const bool siblings = a.object->Parent() == b.object->Parent();
                const bool texts = a.shape == desktop::UiShape::Text && b.shape == desktop::UiShape::Text && SameLayer(*a.object, *b.object);
                if (!siblings && !texts) continue;
                auto box = [&](const desktop::UiElement& e) {
                    return e.shape == desktop::UiShape::Text ? InkOf(e, measure) : std::pair{e.min, e.max};
                };
                const auto [aMin, aMax] = box(a);
                const auto [bMin, bMax] = box(b);
                const desktop::UiElement inkA{a.shape, aMin, aMax}, inkB{b.shape, bMin, bMax};
                if (!Overlap(inkA, inkB)) continue;
                // A picture or a plate behind a part that lies wholly on it is that part's ground.
                const bool aGround = a.shape == desktop::UiShape::Panel && Inside(bMin, bMax, aMin, aMax);
                const bool bGround = b.shape == desktop::UiShape::Panel && Inside(aMin, aMax, bMin, bMax);
                if (aGround || bGround) continue;
                faults.insert(PathOf(*a.object) + " overlaps " + PathOf(*b.object) + at + RectOf(inkA) + RectOf(inkB));
            }
    }

    // Whether two objects lie in one panel of one canvas (a panel over another is a layer of its own).
    static bool SameLayer(const engine::SceneObject& a, const engine::SceneObject& b) {
        const engine::SceneObject* canvas = &a;
        while (canvas->Parent()) canvas = canvas->Parent();
        return Holds(*canvas, &b) && LayerOf(*canvas, &a) == LayerOf(*canvas, &b);
    }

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
        CheckPanelsStopClicks(view, window, at);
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

    // A panel over the window, seen at all, covers all of it, dims what lies under it and takes
    // its clicks: no button drawn before it, on any canvas, may still be reached through it.
    void CheckPanelsStopClicks(const desktop::UiView& view, glm::vec2 window, const std::string& at) {
        const auto& all = view.Elements();
        for (size_t p = 0; p < all.size(); ++p) {
            const desktop::UiElement& panel = all[p];
            if (panel.shape != desktop::UiShape::Panel || panel.color.a <= 0.f) continue;
            if (!Covers(panel, window)) {
                // A page or a dimmed layer laid out over the whole screen leaves no strip bare.
                if (FillsScreen(*panel.object)) faults.insert(PathOf(*panel.object) + ": leaves part of the window bare" + at + RectOf(panel));
                continue;
            }
            for (size_t b = 0; b < p; ++b) {
                const desktop::UiElement& button = all[b];
                if (button.shape != desktop::UiShape::Button || button.clipped) continue;
                const engine::Button* reached = view.ButtonAt((button.min + button.max) * 0.5f);
                if (reached && &reached->GetObject() == button.object)
                    faults.insert(PathOf(*button.object) + ": clickable under " + PathOf(*panel.object) + at);
            }
        }
    }

    // Every canvas now loaded, shown as it opens and then with each of its panels in turn.
    void WalkCanvases() {
        for (const WindowSize& size : kWindowSizes) WalkCanvases(size);
    }

    // The screen takes the window's size first, and each canvas opens afresh on it, so that a
    // canvas that sizes itself for the screen's shape when it opens does so for this window.
    void WalkCanvases(const WindowSize& size) {
        GetEngine().App().GetScreen().SetSize(size.width, size.height);
        std::vector<engine::SceneObject*> canvases;
        for (const auto* scene : {&GetEngine().ActiveScene(), &GetEngine().SurvivingObjects()})
            for (const auto& root : scene->Roots())
                if (root->GetComponent<engine::Canvas>()) canvases.push_back(root.get());
        for (engine::SceneObject* canvas : canvases) {
            walked.insert(canvas->Name());
            const bool wasShown = canvas->ActiveSelf();
            canvas->SetActive(false);
            canvas->SetActive(true);
            Check(*canvas, size);
            for (const auto& child : canvas->Children()) {
                const bool childShown = child->ActiveSelf();
                child->SetActive(true);
                Check(*canvas, size);
                ShowHiddenParts(*canvas, *child, size);
                child->SetActive(childShown);
            }
            canvas->SetActive(wasShown);
        }
    }

    // The parts of a panel that open only in some states (an offer, a badge, a second button),
    // each shown on its own with what the panel already shows — in place of a part shown in
    // the same place, which it stands in for.
    void ShowHiddenParts(const engine::SceneObject& canvas, engine::SceneObject& object, const WindowSize& size) {
        for (const auto& child : object.Children()) {
            if (!child->ActiveSelf()) {
                std::vector<engine::SceneObject*> replaced;
                for (const auto& sibling : object.Children())
                    if (sibling != child && sibling->ActiveSelf() && SamePlace(*sibling, *child)) replaced.push_back(sibling.get());
                for (engine::SceneObject* r : replaced) r->SetActive(false);
                child->SetActive(true);
                Check(canvas, size);
                ShowHiddenParts(canvas, *child, size);
                child->SetActive(false);
                for (engine::SceneObject* r : replaced) r->SetActive(true);
            } else {
                ShowHiddenParts(canvas, *child, size);
            }
        }
    }

    testing_support::TextMeasure measure;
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
    for (const std::string& fault : faults) report += fault + "\n";
    EXPECT_EQ(report, "");
}

TEST_F(LayoutTest, TheRaceHudKeepsEveryPieceOnScreenAndReadableInEveryWindowShape) {
    constexpr float kReadablePixels = 14.f;   // the smallest line a phone held at arm's length shows
    content::RegisterScenes(GetEngine());
    GetEngine().LoadSceneNow(std::string(game::Strings::mainScene));
    Frame();
    engine::SceneObject* hud = GetEngine().Find("Hud");
    ASSERT_NE(hud, nullptr);
    // The pieces that show only during the race or in some modes, shown with the rest.
    for (const auto& piece : hud->Children()) piece->SetActive(true);
    for (const WindowSize& size : kWindowSizes) {
        desktop::UiView view;
        view.Gather(GetEngine(), size.width, size.height);
        const glm::vec2 window{static_cast<float>(size.width), static_cast<float>(size.height)};
        int pieces = 0;
        for (const desktop::UiElement& e : view.Elements()) {
            if (!e.object || !Holds(*hud, e.object)) continue;
            ++pieces;
            const std::string at = PathOf(*e.object) + " at " + std::to_string(size.width) + "x" + std::to_string(size.height);
            EXPECT_TRUE(Inside(e.min, e.max, glm::vec2(0.f), window)) << at << RectOf(e);
            if (e.shape == desktop::UiShape::Text) {
                EXPECT_GE(e.fontSize, kReadablePixels) << at;
            }
        }
        EXPECT_GT(pieces, 10) << size.width << "x" << size.height;
    }
}

// A small canvas of the faults the screens are checked for, beside parts that stack as meant.
TEST_F(LayoutTest, PartsOfOnePanelThatCutIntoEachOtherAreFaultsButAPartWhollyOnItsPlateIsNot) {
    namespace ui = content::ui;
    GetEngine().App().GetScreen().SetSize(540, 960);
    engine::SceneObject& canvas = ui::CanvasRoot(GetEngine(), "Probe");
    ui::Swatch(canvas, "Plate", {270.f, 480.f}, {300.f, 200.f}, {0.2f, 0.3f, 0.5f, 1.f});
    ui::Label(canvas, "OnPlate", {270.f, 500.f}, "金币", 26, {200.f, 48.f});          // wholly on the plate
    ui::Label(canvas, "Beside", {330.f, 500.f}, "商店商店", 26, {200.f, 48.f});       // its glyphs run into OnPlate's
    ui::Swatch(canvas, "Badge", {420.f, 580.f}, {80.f, 80.f}, {1.f, 0.8f, 0.f, 1.f});  // cuts the plate's corner
    ui::Label(canvas, "FarLeft", {120.f, 300.f}, "左", 26, {200.f, 48.f});           // boxes overlap, glyphs do not
    ui::Label(canvas, "FarRight", {240.f, 300.f}, "右", 26, {200.f, 48.f});
    ui::Button(canvas, "Left", {200.f, 150.f}, "甲", nullptr, {160.f, 60.f});
    ui::Button(canvas, "Right", {300.f, 150.f}, "乙", nullptr, {160.f, 60.f});
    Frame();
    desktop::UiView view;
    view.Gather(GetEngine(), 540, 960);
    CheckSiblings(view, "");
    std::set<std::string> pairs;
    for (const std::string& fault : faults) pairs.insert(fault.substr(0, fault.find(" [")));
    EXPECT_EQ(pairs, (std::set<std::string>{"Probe/Plate overlaps Probe/Badge",
                                             "Probe/OnPlate overlaps Probe/Beside", "Probe/Left overlaps Probe/Right"}));
}

// The screens a player meets, each opened as a player opens it and laid out at every phone and
// desktop size: nothing on a screen lies on another of its parts where it is not meant to stack,
// and every text stays in its box.
namespace {

constexpr WindowSize kScreenSizes[] = {{540, 960}, {720, 1280}, {1080, 1920}, {1280, 720}};

// A step on the way to a screen: a button pressed where a player sees it, or a panel shown as
// the game shows it when its moment comes (the board after a finish, the level-up after a win).
struct Step {
    enum Kind { Press, Show, Tap } kind;
    const char* name = nullptr;   // the button's object name, or the panel's ("Parent/Name" asks the parent's too)
};

struct Screen {
    const char* name;
    std::string_view scene;
    std::vector<Step> steps;
    const char* shows;   // the object that is the screen: once open, something under it is drawn
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }
void PrintTo(const WindowSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

// A fresh store opens the menu under an interstitial and the daily sign-in; both are closed first.
const Step kMenuOpened[] = {{Step::Press, "Close"}, {Step::Press, "Close"}};

std::vector<Step> MenuThen(std::initializer_list<Step> more) {
    std::vector<Step> steps(std::begin(kMenuOpened), std::end(kMenuOpened));
    steps.insert(steps.end(), more);
    return steps;
}

// A race waits for the offer of a skin to be closed and the first tap.
const Step kRaceStarted[] = {{Step::Press, "FreeSkinPanel/Close"}, {Step::Tap}};

std::vector<Step> RaceThen(std::initializer_list<Step> more) {
    std::vector<Step> steps(std::begin(kRaceStarted), std::end(kRaceStarted));
    steps.insert(steps.end(), more);
    return steps;
}

const Screen kScreens[] = {
    {"menu", game::Strings::mainMenu, MenuThen({}), "UiManager"},
    {"store", game::Strings::mainMenu, MenuThen({{Step::Press, "StoreBtn"}}), "StorePanel"},
    {"coins", game::Strings::mainMenu, MenuThen({{Step::Press, "CoinsBtn"}}), "CoinsPanel"},
    {"settings", game::Strings::mainMenu, MenuThen({{Step::Press, "SettingBtn"}, {Step::Press, "Close"}}),
     "UiCanvas_SettingPanel/Panel"},
    {"sign-in", game::Strings::mainMenu, MenuThen({{Step::Press, "SignInBtn"}}), "SignInPanel"},
    {"wheel", game::Strings::mainMenu, MenuThen({{Step::Press, "WheelBtn"}}), "WheelPanel"},
    {"race HUD", game::Strings::mainScene, RaceThen({}), "Hud"},
    {"pause", game::Strings::mainScene, RaceThen({{Step::Press, "PauseBtn"}}), "PausePanel"},
    {"results", game::Strings::mainScene, RaceThen({{Step::Show, "StatsPanel"}}), "StatsPanel"},
    {"level-up", game::Strings::mainScene, RaceThen({{Step::Show, "LevelUpPanel"}}), "LevelUpPanel"},
};

// The object of that name anywhere in the scene or among the surviving objects, shown or not;
// "Parent/Name" asks its parent's name too.
engine::SceneObject* FindAnywhere(engine::Engine& engine, std::string_view name) {
    const size_t slash = name.find('/');
    const std::string_view parent = slash == std::string_view::npos ? std::string_view() : name.substr(0, slash);
    const std::string_view own = slash == std::string_view::npos ? name : name.substr(slash + 1);
    std::vector<engine::SceneObject*> open;
    for (const auto* scene : {&engine.ActiveScene(), &engine.SurvivingObjects()})
        for (const auto& root : scene->Roots()) open.push_back(root.get());
    while (!open.empty()) {
        engine::SceneObject* o = open.back();
        open.pop_back();
        if (o->Name() == own && (parent.empty() || (o->Parent() && o->Parent()->Name() == parent))) return o;
        for (const auto& child : o->Children()) open.push_back(child.get());
    }
    return nullptr;
}

class ScreenLayout : public LayoutTest, public testing::WithParamInterface<std::tuple<Screen, WindowSize>> {
protected:
    // Opens the screen as a player would at this window size; false (with why) when a step finds nothing.
    bool Open(const Screen& screen, const WindowSize& size, std::string& why) {
        GetEngine().App().GetScreen().SetSize(size.width, size.height);
        content::RegisterScenes(GetEngine());
        GetEngine().LoadSceneNow(screen.scene == game::Strings::mainScene ? host::PrepareRace(GetEngine(), {})
                                                                          : std::string(screen.scene));
        RunSeconds(kSettleSeconds * 3);   // the menu's opening pop-ups come after a moment
        for (const Step& step : screen.steps) {
            desktop::UiView view;
            view.Gather(GetEngine(), size.width, size.height);
            if (step.kind == Step::Tap) {
                Tap();
            } else if (step.kind == Step::Press) {
                engine::Button* button = view.TopButtonNamed(step.name);
                if (!button || !button->Press()) {
                    why = std::string("no button ") + step.name + " to press";
                    return false;
                }
            } else {
                engine::SceneObject* panel = FindAnywhere(GetEngine(), step.name);
                if (!panel) {
                    why = std::string("no panel ") + step.name;
                    return false;
                }
                panel->SetActive(true);
            }
            RunSeconds(kSettleSeconds);   // a panel's pop-in, an ad's delay
        }
        return true;
    }

    static constexpr double kSettleSeconds = 1.0;
};

std::string NameOf(const testing::TestParamInfo<std::tuple<Screen, WindowSize>>& info) {
    std::string name = std::get<0>(info.param).name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    const WindowSize size = std::get<1>(info.param);
    return name + "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
}

} // namespace

TEST_P(ScreenLayout, NothingOverlapsAndEveryTextStaysInItsBox) {
    const auto& [screen, size] = GetParam();
    std::string why;
    ASSERT_TRUE(Open(screen, size, why)) << screen.name << ": " << why;
    desktop::UiView view;
    view.Gather(GetEngine(), size.width, size.height);
    const engine::SceneObject* shown = FindAnywhere(GetEngine(), screen.shows);
    ASSERT_TRUE(shown && std::any_of(view.Elements().begin(), view.Elements().end(),
                                     [&](const desktop::UiElement& e) { return e.object && Holds(*shown, e.object); }))
        << screen.shows << " is not on screen";
    const std::string at = " at " + std::to_string(size.width) + "x" + std::to_string(size.height);
    CheckSiblings(view, at);
    for (const auto* scene : {&GetEngine().ActiveScene(), &GetEngine().SurvivingObjects()})
        for (const auto& root : scene->Roots())
            if (root->GetComponent<engine::Canvas>() && root->ActiveInHierarchy()) Check(*root, size);
    std::string report;
    for (const std::string& fault : faults) report += fault + "\n";
    EXPECT_EQ(report, "") << screen.name;
}

INSTANTIATE_TEST_SUITE_P(EveryScreenAtEverySize, ScreenLayout,
                         testing::Combine(testing::ValuesIn(kScreens), testing::ValuesIn(kScreenSizes)), NameOf);
