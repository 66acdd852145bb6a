// MenuFixture: a main menu scene built in code — the panels, five store items, the sound
// switch, the menu horse and its sounds — on fresh process-wide state, with empty race scenes
// to load.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/Strings.h"
#include "game/progression/BgSoundController.h"
#include "game/progression/MainMenu.h"
#include "tests/game/progression/QuestFixture.h"

namespace menu_tests {

// Builds a complete main menu in code, so that tests need no scene asset. Menu() creates the
// objects, wires them into the MainMenu component inside a build batch, and runs one frame once
// the batch has closed, so the component starts with its fields filled. Several controls are found
// by their place in the hierarchy, so the order in which children are created matters as much as
// the handles. The tests then work with the returned reference, Store() and ItemShows(), the last
// of which relies on the handle kept by Menu().
inline constexpr int kItems = 5;

class MenuFixture : public quest_tests::QuestFixture {
protected:
    // Covers the first menu of a test. A test that calls Restart or FreshStart and then builds
    // another menu calls RegisterRaceScenes itself.
    MenuFixture() { RegisterRaceScenes(); }

    void RegisterRaceScenes() {
        // The builders are empty: a load changes the active scene's name, which is what the tests
        // look at, and creates nothing.
        for (auto name : {game::Strings::mainScene, game::Strings::freeModeScene, game::Strings::mainMenu})
            GetEngine().Scenes().Register(std::string(name), [](engine::Engine&, engine::Scene&) {});
    }

    // The menu, built and started (one frame).
    game::MainMenu& Menu(bool reset = false) {
        {
            // The batch lives only in this inner block. It must end before the Frame() below, and
            // every field, resetData included, must be set before it ends.
            engine::Engine::BuildBatch batch(GetEngine());
            engine::SceneObject& root = GetEngine().CreateObject("MenuManager");
            auto& m = root.AddComponent<game::MainMenu>();
            m.resetData = reset;
            auto panel = [&](const char* name, bool shown) -> engine::SceneObject& {
                engine::SceneObject& o = root.CreateChild(name);
                o.SetActive(shown);
                return o;
            };
            auto text = [](engine::SceneObject& parent, const char* name) -> engine::Text& {
                return parent.CreateChild(name).AddComponent<engine::Text>();
            };
            // UiManager starts hidden and the name panel shown, the reverse of what a started menu
            // should show, so a start that did nothing would be noticed.
            m.UiManager = panel("UiManager", false);
            m.storePanel = panel("StorePanel", false);
            m.namePanel = panel("NamePanel", true);
            m.settingPanel = panel("SettingPanel", false);
            m.coinsPanel = panel("CoinsPanel", false);
            engine::SceneObject& purchase = panel("PurchasePanel", false);
            m.purchasePanel = purchase;
            // The price gets a parent of its own because the menu hides the whole line through the
            // text's parent; directly under the panel, that would hide the panel.
            engine::SceneObject& priceLine = purchase.CreateChild("PriceLine");
            m.purchasePrice = text(priceLine, "Price");
            m.purchaseCoins = text(purchase, "Coins");
            engine::Text& refusal = text(purchase, "NotEnough");
            // The refusal is switched by the text component's enabled flag, not by its object's
            // active flag, so it starts disabled here.
            refusal.SetEnabled(false);
            m.notEnoughCoins = refusal;
            engine::SceneObject& loading = panel("LoadingBg", false);
            engine::SceneObject& dots = loading.CreateChild("Dots");
            // The dots sit one level down, under the first child of the loading screen, and start
            // unlit.
            for (int i = 0; i < 5; ++i) dots.CreateChild("Dot" + std::to_string(i)).SetActive(false);
            m.loadingBg = loading;
            engine::SceneObject& winter = m.UiManager->CreateChild("WinterBtn");
            // Must remain the button's first child, since the lock is looked up as Child(0). The
            // horse's mesh below follows the same rule.
            winter.CreateChild("Lock");
            m.winterBtn = winter.AddComponent<engine::Button>();
            m.totalCoins = text(*m.storePanel, "Coins");
            m.totalCoins2 = text(*m.UiManager, "Coins");
            m.updatedName = text(*m.namePanel, "Name");
            m.soundButtons[0] = panel("SoundOn", false);
            m.soundButtons[1] = panel("SoundOff", false);
            engine::SceneObject& horse = root.CreateChild("Horse");
            horse.CreateChild("Mesh").AddComponent<engine::SkinnedMeshRenderer>();
            m.myHorse = horse;
            // The four lists are filled in step, so one 0-based index i names the material and the
            // three controls of store item i + 1.
            for (int i = 0; i < kItems; ++i) {
                auto material = std::make_shared<engine::Material>();
                material->name = "Skin" + std::to_string(i + 1);
                m.horseMaterials.push_back(material);
                engine::SceneObject& item = m.storePanel->CreateChild("Item" + std::to_string(i + 1));
                m.buyButtons.emplace_back(item.CreateChild("Buy").AddComponent<engine::Button>());
                m.selectButtons.emplace_back(item.CreateChild("Select").AddComponent<engine::Button>());
                m.selectedButtons.emplace_back(item.CreateChild("Selected").AddComponent<engine::Button>());
            }
            engine::SceneObject& sounds = root.CreateChild("Sounds");
            auto source = [&](const char* name) {
                return engine::Handle<engine::AudioSource>(sounds.CreateChild(name).AddComponent<engine::AudioSource>());
            };
            auto music = source("Music");
            music->SetLoop(true);
            // Filled by position, so the order has to follow the struct's fields. The looping
            // source comes first, as the background music.
            m.menuSounds = {music, source("Click"), source("Select"), source("Purchase"), source("Death"),
                            source("CoinAdd")};
            menu = m;
        }
        Frame();
        return *menu;
    }

    engine::SettingsStore& Store() { return GetEngine().Store(); }

    // The three store controls of a 0-based item, as shown: buy, select, selected badge.
    std::string ItemShows(int index) {
        // Reads each control's own active flag, so the answer does not depend on whether the store
        // panel around it is open.
        auto shown = [&](const auto& list) { return list[static_cast<size_t>(index)]->GetObject().ActiveSelf(); };
        // The words are joined without a separator: two controls shown at once would give
        // "buyselect". Comparing with a single word thus also proves that the other two are
        // hidden.
        return std::string(shown(menu->buyButtons) ? "buy" : "") + (shown(menu->selectButtons) ? "select" : "") +
               (shown(menu->selectedButtons) ? "selected" : "");
    }

    // Set by each Menu() call to the newest menu; ItemShows needs one to have been built first.
    engine::Handle<game::MainMenu> menu;
};

} // namespace menu_tests
