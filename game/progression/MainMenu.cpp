// The menu's start — stored defaults, the shared race state, the winter rule, the name —
// its sound switch, its mode buttons behind the loading dots, and its links.
#include "game/progression/MainMenu.h"
#include "game/progression/BgSoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/StoredKeys.h"
#include "game/foundation/StoredLevel.h"
#include "game/foundation/Strings.h"
#include "game/platform/AdMediation.h"
#include "game/platform/SDKManager.h"
#include "game/progression/GPG_Manager.h"
#include "game/progression/GameTool.h"

namespace game {

namespace {

constexpr const char* kDefaultName = "小红马";
constexpr int kWinterLevel = 10;   // the stored normal level from which the winter set opens

} // namespace

// Entry 0 is "$ 1.99" and entry 19 is "$ 20.99". BuyItem finds an entry by taking 11 from the skin
// number, so the order and the first price must stay in step with it.
std::vector<std::string> MainMenu::DollarPrices() {
    std::vector<std::string> prices;
    for (int dollars = 1; dollars <= 20; ++dollars) prices.push_back("$ " + std::to_string(dollars) + ".99");
    return prices;
}

// Lifecycle

void MainMenu::Awake() { subscription.Subscribe(this, {ClientEventType::RefeshCoin}); }

void MainMenu::OnDestroy() { subscription.Reset(); }

void MainMenu::OnClientEventHandler(ClientEventType type, const EventParams&) {
    if (type != ClientEventType::RefeshCoin) return;
    if (auto* label = controls.Need(totalCoins2, "totalCoins2")) label->SetText(std::to_string(GameTool::GetCoin()));
}

void MainMenu::Start() {
    engine::Engine& engine = GetEngine();
    engine::SettingsStore& store = engine.Store();
    engine.Time().SetTimeScale(1.f);
    StoredDefaults(store, resetData, SkinCount());

    if (AdMediation* ads = AdMediation::Instance()) {
        const int noAds = store.GetInt(StoredKeys::noAdds);
        if (noAds == 1) ads->hideAds = true;
        ads->HideBanner();
        engine::Log::Info("MainMenu ShowingBannerAd");
        engine::Log::Info("No Ads-" + std::to_string(noAds));
        if (noAds == 0) {
            ads->ShowInterstitial(sequenceIndex);
            ads->ShowBanner(sequenceIndex);
        }
    }

    GameManager& gm = GameManager::Instance();
    gm.totalCoins = store.GetInt(Strings::totalCoins);
    gm.playerName = store.GetString(Strings::playerName);
    gm.currentExpLvl = static_cast<int>(store.GetFloat(Strings::questInProgress));
    gm.nextExpLvl = gm.currentExpLvl + 1;

    ApplyWinterRule();
    // The main page shows the wallet and the level from the start, not only after a change.
    if (auto* label = controls.Need(totalCoins2, "totalCoins2")) label->SetText(std::to_string(gm.totalCoins));
    // The level the next race plays, however the key came to hold something else.
    const int nextLevel = normalLevelCount > 0 ? ReadStoredLevel(store, Strings::gameLevel, normalLevelCount).level : challengeLevel;
    if (auto* label = levelLabel.Get()) label->SetText("第 " + std::to_string(nextLevel) + " 关");
    WearSkin(store.GetInt(Strings::selectedIndex));
    InitialState();
    // The music goes on from the last visit: the object that carries it outlived that scene,
    // and this visit's own copy has given way to it.
    if (auto carried = BgSoundController::Music()) menuSounds.bgSound = carried;
    SoundsManagement();
    ShowGhostSwitch();
    // A typed name lasts until the menu starts again.
    gm.playerName = kDefaultName;
    SDKManager::Instance().ShowBanner("0");
}

void MainMenu::StoredDefaults(engine::SettingsStore& store, bool reset, int skinCount) {
    // Without a reset a key is written only when absent; with one, the progress keys are
    // written back only where they exist, and the experience keys in any case.
    auto progressInt = [&](std::string_view key, int value) {
        // A reset over an empty store therefore creates no skin keys, and BuyWithPrice and
        // UnlockALlSkins, which ask HasKey first, then leave those skins alone.
        if (reset ? store.HasKey(key) : !store.HasKey(key)) store.SetInt(key, value);
    };
    progressInt(StoredKeys::noAdds, 0);
    progressInt(Strings::isNameEntered, 0);
    progressInt(Strings::selectedIndex, -1);
    if (reset ? store.HasKey(Strings::playerName) : !store.HasKey(Strings::playerName))
        store.SetString(Strings::playerName, kDefaultName);
    progressInt(Strings::gameLevel, 1);
    progressInt(Strings::snowLevel, 1);
    progressInt(Strings::winterModeUnlocked, 0);
    for (int n = 1; n <= skinCount; ++n) progressInt(StoredKeys::ItemKey(n), 0);
    progressInt(Strings::totalCoins, 0);

    // From here a reset writes the keys even when they are absent. questInProgress starts at 1
    // because levels count from 1.
    if (reset || !store.HasKey(Strings::totalExperience)) store.SetFloat(Strings::totalExperience, 0.f);
    if (reset || !store.HasKey(Strings::questInProgress)) store.SetFloat(Strings::questInProgress, 1.f);
    if (reset || !store.HasKey(Strings::playerScore)) store.SetInt(Strings::playerScore, 0);
    if (reset || !store.HasKey(Strings::showInstruction)) store.SetInt(Strings::showInstruction, 0);
    store.Save();
}

// Below level 10 a flag of 0 makes the button non-interactable, while a flag already set leaves
// the button as it is. From level 10 a flag of 0 is stored as 1 and the lock icon hidden in the
// same start; later starts find 1 and just hide the icon again.
void MainMenu::ApplyWinterRule() {
    engine::SettingsStore& store = GetEngine().Store();
    challengeLevel = store.GetInt(Strings::gameLevel);
    const int unlocked = store.GetInt(Strings::winterModeUnlocked);
    engine::Button* button = controls.Need(winterBtn, "winterBtn");
    auto hideLock = [&] {
        if (button && button->GetObject().ChildCount() > 0) button->GetObject().Child(0).SetActive(false);
        else if (button) controls.Missing("winterBtn lock icon");
    };
    if (challengeLevel < kWinterLevel) {
        if (unlocked == 0 && button) button->SetInteractable(false);
        return;
    }
    if (unlocked == 0) {
        store.SetInt(Strings::winterModeUnlocked, 1);
        hideLock();
    } else if (unlocked == 1) {
        hideLock();
    }
}

void MainMenu::WearSkin(int index) {
    // A stored -1 means no chosen skin and leaves the horse's present materials alone. An index
    // past the end of the list is reported and changes nothing either.
    if (index < 0) return;
    if (index >= static_cast<int>(horseMaterials.size())) {
        controls.Missing("horseMaterials[" + std::to_string(index) + "]");
        return;
    }
    engine::SceneObject* horse = controls.Need(myHorse, "myHorse");
    auto* renderer = horse ? horse->GetComponentInChildren<engine::SkinnedMeshRenderer>(true) : nullptr;
    if (!renderer) {
        if (horse) controls.Missing("myHorse's skinned mesh");
        return;
    }
    const auto& material = horseMaterials[static_cast<size_t>(index)];
    renderer->SetMaterials({material, material});
}

void MainMenu::Show(const engine::Handle<engine::SceneObject>& panel, std::string_view name, bool shown) {
    if (engine::SceneObject* o = controls.Need(panel, name)) o->SetActive(shown);
}

// Name

void MainMenu::InitialState() {
    engine::SettingsStore& store = GetEngine().Store();
    // SubmitName sets this flag to 1, so the second branch is for a first run or a start after a
    // reset. Both branches end with the main page shown, which GoBack relies on.
    if (store.GetInt(Strings::isNameEntered) != 0) {
        Show(UiManager, "UiManager", true);
    } else {
        // The name panel never shows on a first run: the name is submitted at once.
        Show(namePanel, "namePanel", false);
        SubmitName();
    }
    WearSkin(store.GetInt(Strings::selectedIndex));
}

void MainMenu::SubmitName() {
    engine::SettingsStore& store = GetEngine().Store();
    GameManager& gm = GameManager::Instance();
    store.SetInt(Strings::isNameEntered, 1);
    Show(namePanel, "namePanel", false);
    // A missing field counts as empty text, and empty text takes the stored name instead of
    // blanking the player's.
    const std::string typed = updatedName ? updatedName->GetText() : std::string();
    if (typed.empty()) {
        gm.playerName = store.GetString(Strings::playerName);
    } else {
        gm.playerName = typed;
        store.SetString(Strings::playerName, typed);
    }
    store.SetString(Strings::playerName, kDefaultName);
    store.Save();
    Show(UiManager, "UiManager", true);
}

void MainMenu::UpdateName() {
    Show(settingPanel, "settingPanel", false);
    Show(namePanel, "namePanel", false);
    SubmitName();
}

// Settings and sound

void MainMenu::Setting() {
    SoundsManagement();
    Show(settingPanel, "settingPanel", true);
    Show(UiManager, "UiManager", false);
}

void MainMenu::AdjustSound(int indexValue) {
    // 0 turns the sound on and 1 turns it off. Another value leaves playSound alone and just
    // applies it again.
    if (indexValue == 0 || indexValue == 1) {
        const bool on = indexValue == 0;
        Show(soundButtons[1], "soundButtons[1]", !on);
        Show(soundButtons[0], "soundButtons[0]", on);
        GameManager::Instance().playSound = on;
    }
    SoundsManagement();
}

void MainMenu::AdjustGhost(int indexValue) {
    if (indexValue == 0 || indexValue == 1) GetEngine().Store().SetInt(StoredKeys::ghostHorse, indexValue == 0 ? 0 : 1);
    ShowGhostSwitch();
}

void MainMenu::ShowGhostSwitch() {
    const bool on = GetEngine().Store().GetInt(StoredKeys::ghostHorse, 1) != 0;
    // A menu built without the switch (an older scene) has nothing to show.
    if (engine::SceneObject* o = ghostButtons[0].Get()) o->SetActive(on);
    if (engine::SceneObject* o = ghostButtons[1].Get()) o->SetActive(!on);
}

void MainMenu::SoundsManagement() {
    const bool on = GameManager::Instance().playSound;
    Show(soundButtons[1], "soundButtons[1]", !on);
    Show(soundButtons[0], "soundButtons[0]", on);
    // The death sound is left as it is: the menu never plays it.
    const std::pair<const engine::Handle<engine::AudioSource>*, const char*> switched[] = {
        {&menuSounds.bgSound, "bgSound"},           {&menuSounds.defaultBtn_SFX, "defaultBtn_SFX"},
        {&menuSounds.selection_SFX, "selection_SFX"}, {&menuSounds.purchase_SFX, "purchase_SFX"},
        {&menuSounds.coinAdd_SFX, "coinAdd_SFX"}};
    // Sources are disabled rather than stopped, and PlayIfThere in the store code depends on this:
    // it skips a source that is not enabled.
    for (const auto& [source, name] : switched)
        if (engine::AudioSource* s = controls.Need(*source, name)) s->SetEnabled(on);
    // This comes after the loop because the source has to be enabled before it plays. The
    // IsPlaying test keeps a repeated call, such as opening the settings, from restarting the
    // music.
    if (on && menuSounds.bgSound && !menuSounds.bgSound->IsPlaying()) menuSounds.bgSound->Play();
}

void MainMenu::GoBack() {
    Show(settingPanel, "settingPanel", false);
    Show(storePanel, "storePanel", false);
    InitialState();
}

// Modes

void MainMenu::LoadMainScene(int index) {
    if (pendingLoad) return;   // a press while a race loads would change the flags it loads with
    GameManager& gm = GameManager::Instance();
    switch (index) {
        case 1: gm.isFreeMode = true; gm.isSnowMode = false; break;
        case 2: gm.isFreeMode = false; gm.isSnowMode = false; break;
        case 3: gm.isFreeMode = false; gm.isSnowMode = true; break;
        default: break;   // the flags stay as the last race left them
    }
    LoadingAds(false);
    StartLoading(std::string(Strings::mainScene));
}

void MainMenu::LoadFreeMode() {
    if (pendingLoad) return;
    // The winter flag stays: a free run after a winter race takes the winter branches.
    GameManager::Instance().isFreeMode = true;
    LoadingAds(true);
    StartLoading(std::string(Strings::freeModeScene));
}

// The flag is read from the store again, so a NoAdds call made since the menu started counts here.
// The banner is hidden in either case, and with 0 the loading placement takes over. toErrorLog
// changes the log channel and nothing else.
void MainMenu::LoadingAds(bool toErrorLog) {
    AdMediation* ads = AdMediation::Instance();
    if (!ads) return;
    const int noAds = GetEngine().Store().GetInt(StoredKeys::noAdds);
    ads->HideBanner();
    const std::string line = "No Ads-" + std::to_string(noAds);
    if (toErrorLog) engine::Log::Error(line);
    else engine::Log::Info(line);
    if (noAds == 0) {
        ads->ShowInterstitial(sequenceIndexLoading);
        ads->ShowBanner(sequenceIndexLoading);
    }
}

void MainMenu::StartLoading(const std::string& sceneName) {
    if (pendingLoad) return;   // one race at a time
    Show(UiManager, "UiManager", false);
    Show(loadingBg, "loadingBg", true);
    // The race scene is ready at once; it waits behind the dots until they have gone round once,
    // so the player sees the loading screen rather than a flicker.
    pendingLoad = GetEngine().Scenes().LoadSceneAsync(sceneName);
    pendingLoad->allowSceneActivation = false;
    StartRoutine(LoadingDots());
}

// Child 0 of the loading background holds the dots. One round lights five of them 0.2 s apart, 5 x
// 0.2 = 1.0 real second, and then releases the scene. The loop has no exit of its own: it keeps
// blanking and lighting the dots while the load finishes.
engine::Routine MainMenu::LoadingDots() {
    engine::SceneObject* background = loadingBg.Get();
    // With no dots to show, the scene is released at once; returning without that would leave the
    // load waiting for good.
    if (!background || background->ChildCount() == 0) {
        controls.Missing("loadingBg dots");
        if (pendingLoad) pendingLoad->allowSceneActivation = true;
        co_return;
    }
    engine::Handle<engine::SceneObject> dots = background->Child(0);
    while (true) {
        for (int i = 0; i < kLoadingDots; ++i) {
            // The handle is tested again after the wait because the object may be gone by then.
            // With fewer than five children the surplus steps still wait, so the round keeps its
            // length.
            if (dots && i < dots->ChildCount()) dots->Child(i).SetActive(true);
            co_await engine::WaitRealtime(kDotSeconds);
        }
        if (pendingLoad) pendingLoad->allowSceneActivation = true;
        for (int i = 0; dots && i < dots->ChildCount(); ++i) dots->Child(i).SetActive(false);
        co_await engine::WaitRealtime(kDotSeconds);
    }
}

// Links

void MainMenu::RateUs() {
    // An empty link or an absent mediation object makes the button do nothing.
    if (AdMediation* ads = AdMediation::Instance(); ads && !ads->rateUsLink.empty()) GetEngine().App().OpenURL(ads->rateUsLink);
}

void MainMenu::MoreGames() {
    if (AdMediation* ads = AdMediation::Instance(); ads && !ads->moreGamesLink.empty())
        GetEngine().App().OpenURL(ads->moreGamesLink);
}

void MainMenu::ShowLeaderboard() {
    // The log line below is written without a services object too, so it records the press, not an
    // opened leaderboard.
    if (GPG_Manager* services = GPG_Manager::Instance()) services->ShowAllLeaderBoards();
    engine::Log::Info("Show Leaderboard");
}

void MainMenu::ShowAchievements() {
    if (GPG_Manager* services = GPG_Manager::Instance()) services->ShowAchievementsUI();
    engine::Log::Info("Show Achievements");
}

} // namespace game
