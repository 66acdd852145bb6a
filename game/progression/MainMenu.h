// MainMenu: the main menu scene's controller — stored defaults on a first run (or a reset),
// the shared race state for the next race, the winter rule, the skin store, the coins panel,
// the settings with the sound switch, the mode buttons behind the loading dots, and the links.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "game/foundation/IClientEventListener.h"
#include "game/foundation/MenuSounds.h"
#include "game/foundation/SceneControls.h"
#include "game/foundation/ScopedClientEventSubscription.h"
#include "game/foundation/StoredKeys.h"

namespace engine {
class SettingsStore;
struct SceneLoad;
} // namespace engine

namespace game {

class MainMenu : public engine::Component, public IClientEventListener {
public:
    static constexpr int kSkinPrice = 500;               // coins per skin number: skin n costs n x 500
    static constexpr float kRefusalSeconds = 2.f;        // game seconds the not-enough-coins message stays
    static constexpr float kCloseAfterGrant = 0.2f;      // game seconds before a grant closes the purchase panel
    static constexpr float kDotSeconds = 0.2f;           // real seconds between two loading dots
    static constexpr int kLoadingDots = 5;

    // Set in the scene
    MenuSounds menuSounds;
    std::vector<std::shared_ptr<engine::Material>> horseMaterials;   // by 0-based skin index
    std::vector<engine::Handle<engine::Button>> buyButtons;         // per store item; its length is the number of skins
    std::vector<engine::Handle<engine::Button>> selectButtons;
    std::vector<engine::Handle<engine::Button>> selectedButtons;    // the selected badge
    std::array<engine::Handle<engine::SceneObject>, 2> soundButtons;   // [0] shown while on, [1] while off
    std::array<engine::Handle<engine::SceneObject>, 2> ghostButtons;   // the ghost horse's switch, the same way round
    bool resetData = false;                                         // the scene start resets the stored progress
    engine::Handle<engine::SceneObject> myHorse;                    // the menu's horse; its skinned mesh takes the skin
    engine::Handle<engine::SceneObject> UiManager;                  // the main page
    engine::Handle<engine::SceneObject> storePanel, namePanel, settingPanel, loadingBg, coinsPanel, purchasePanel;
    engine::Handle<engine::Button> winterBtn;                       // child 0 is its lock icon
    engine::Handle<engine::Text> totalCoins;                        // the store's coin label
    engine::Handle<engine::Text> totalCoins2;                       // the main page's and coins panel's coin label
    engine::Handle<engine::Text> levelLabel;                        // the main page's level line, if the scene has one
    int normalLevelCount = 0;                                       // levels of the normal set, for that line; 0: not known
    engine::Handle<engine::Text> updatedName;                       // the name typed in the name field
    engine::Handle<engine::Text> purchaseCoins, purchasePrice;      // the purchase panel's coin and money prices
    engine::Handle<engine::Text> notEnoughCoins;                    // the refusal message, normally hidden
    int sequenceIndex = 0;                                          // ad placement of the menu
    int sequenceIndexLoading = 0;                                   // ad placement of the loading screen

    // Working state
    int selectedIndex = -1;    // the stored selection while the store is open
    int itemIndex = 0;         // 1-based skin number in the purchase panel
    int requiredCoins = 0;     // its coin price
    int challengeLevel = 0;    // the stored normal level read at the start
    std::string itemStringValue{StoredKeys::itemPrefix};
    std::array<int, 4> inAppCoins{500, 1500, 3000, 5000};
    std::vector<std::string> dollarPrice = DollarPrices();   // money prices of skins 11 to 30

    // Store
    void StoreButton();
    void SelectItem(int itemValue);        // 0-based skin index
    void BuyItem(int referenceValue);      // 1-based skin number
    void BuyWithCoins();
    void BuyWithPrice();
    void ClosedPanal();
    void UnlockALlSkins();

    // Coins
    void ShowCoinsPanel();
    void BuyCoins(int index);
    void BackToStore();
    void NoAdds();

    // Modes
    void LoadMainScene(int index);
    void LoadFreeMode();

    // Name and settings
    void UpdateName();
    void Setting();
    void AdjustSound(int indexValue);
    // 0 shows the ghost horse of a level's best run in later races and switches it off; 1 the other way round.
    void AdjustGhost(int indexValue);
    void GoBack();

    // Links
    void RateUs();
    void MoreGames();
    void ShowLeaderboard();
    void ShowAchievements();

    // Events
    void OnClientEventHandler(ClientEventType type, const EventParams& param) override;

    // Hooks
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Rules (shared with the headless race set-up, which stands in for the menu)
    // The first-run defaults, or with reset the reset values, for skinCount store items; saves.
    static void StoredDefaults(engine::SettingsStore& store, bool reset, int skinCount);
    [[nodiscard]] static std::vector<std::string> DollarPrices();

    // Queries
    [[nodiscard]] int SkinCount() const { return static_cast<int>(buyButtons.size()); }

private:
    // Start
    void ApplyWinterRule();
    void InitialState();
    void SubmitName();
    void SoundsManagement();
    void ShowGhostSwitch();
    void WearSkin(int index);

    // Store
    void ButtonAdjustments();
    [[nodiscard]] bool Owns(int skinNumber) const;
    engine::Routine HideRefusal();
    engine::Routine ClosePanelLater();

    // Modes
    void LoadingAds(bool toErrorLog);
    void StartLoading(const std::string& sceneName);
    engine::Routine LoadingDots();

    void Show(const engine::Handle<engine::SceneObject>& panel, std::string_view name, bool shown);

    SceneControls controls{"MainMenu"};
    ScopedClientEventSubscription subscription;
    std::shared_ptr<engine::SceneLoad> pendingLoad;   // the race scene loading behind the dots
    engine::RoutineId refusal = 0;                    // the routine that hides the refusal message
};

} // namespace game
