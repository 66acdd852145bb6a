#include "content/scenes/MainMenuScene.h"

#include <string>

#include "content/horses/HorseBuilder.h"
#include "content/horses/HorseClips.h"
#include "content/look/Palette.h"
#include "content/scenes/ButtonIcon.h"
#include "content/scenes/NoticeCanvases.h"
#include "content/scenes/RaceScene.h"
#include "content/scenes/RewardPanels.h"
#include "content/scenes/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Skybox.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/foundation/StoredKeys.h"
#include "game/platform/AdMediation.h"
#include "game/platform/BtnSetting.h"
#include "game/progression/AdPanels.h"
#include "game/progression/BgSoundController.h"
#include "game/progression/GPG_Manager.h"
#include "game/progression/GameButtons.h"
#include "game/progression/MainMenu.h"
#include "game/progression/ScrollerManager.h"
#include "game/progression/SettingBtnPage.h"
#include "game/progression/StoreItemMark.h"
#include "game/progression/WalletLabel.h"

namespace content {

using engine::SceneObject;
using engine::Vec2;
using namespace content::ui;

namespace {

constexpr glm::vec4 kPage{0.f, 0.f, 0.f, 0.f};                 // the main page lets the horse show through
constexpr glm::vec4 kStoreBack{0.1f, 0.12f, 0.22f, 1.f};
constexpr glm::vec4 kDim{0.f, 0.f, 0.f, 0.6f};
constexpr glm::vec4 kDialog{0.16f, 0.2f, 0.34f, 1.f};
constexpr glm::vec4 kCoin{1.f, 0.84f, 0.f, 1.f};
constexpr glm::vec4 kSelectFace{0.45f, 0.8f, 0.95f, 1.f};
constexpr glm::vec4 kSelectedFace{0.35f, 0.8f, 0.4f, 1.f};
constexpr glm::vec4 kSmallFace{0.98f, 0.78f, 0.35f, 1.f};
constexpr glm::vec4 kWarning{1.f, 0.35f, 0.3f, 1.f};

constexpr int kStoreColumns = 5;
constexpr glm::vec4 kCoatCard{0.78f, 0.86f, 0.95f, 1.f};
constexpr glm::vec4 kCoatNumber{0.2f, 0.25f, 0.4f, 1.f};
constexpr Vec2 kCell{104.f, 136.f};     // one store item: swatch, number and its button
constexpr float kGridTop = 880.f;       // grid steps from the bottom: the list's view, under the title
constexpr float kGridBottom = 180.f;    // and above the way back
// Everything stays above the bottom band, where the banner (or its simulated screen) shows.
constexpr float kBannerBand = 80.f;

using Menu = engine::Handle<game::MainMenu>;

engine::Handle<engine::AudioSource> Sound(SceneObject& parent, const char* name, float seconds, bool loop = false) {
    auto& source = parent.CreateChild(name).AddComponent<engine::AudioSource>();
    source.SetClip(Palette::Sound(name, seconds));
    source.SetLoop(loop);
    return source;
}

// The horse on show, on a patch of grass, under the day sky.
void BuildShowRing(engine::Engine& engine, game::MainMenu& menu) {
    SceneObject& horse = engine.CreateObject("MenuHorse");
    horse.GetTransform().SetPosition({0.f, kHorseHeight, 0.f});
    horse.GetTransform().SetEulerAngles({0.f, 215.f, 0.f});   // three quarters towards the camera
    AddHorseStates(horse.AddComponent<engine::Animator>());
    auto& mesh = horse.CreateChild("Horse").AddComponent<engine::SkinnedMeshRenderer>();
    mesh.SetModel(std::string(kHorseModel));
    mesh.SetMaterials({Palette::OwnLook(), Palette::OwnLook()});
    mesh.SetSize(kHorseSize);
    menu.myHorse = horse;

    SceneObject& ground = engine.CreateObject("Ground");
    ground.GetTransform().SetPosition({0.f, -0.05f, 0.f});
    auto& grass = ground.AddComponent<engine::MeshRenderer>();
    grass.SetMesh(engine::MeshKind::Box);
    grass.SetSize({12.f, 0.1f, 12.f});
    grass.SetMaterials({Palette::Summer().ground});

    SceneObject& cam = engine.CreateObject("Main Camera");
    cam.SetTag(engine::Camera::kMainTag);
    cam.GetTransform().SetPosition({0.f, 1.9f, -4.6f});
    cam.GetTransform().SetEulerAngles({20.f, 0.f, 0.f});
    cam.AddComponent<engine::Camera>().SetFieldOfView(55.f);
    cam.AddComponent<engine::Skybox>().SetMaterial(Palette::Skies()[0]);
}

void BuildMainPage(SceneObject& canvas, game::MainMenu& menu, Menu m) {
    // The wallet and the level stay on top of the main page and the coins panel.
    SceneObject& top = Node(canvas, "TopBar", {270.f, 925.f}, {540.f, 70.f});
    menu.levelLabel = Label(top, "Level", {110.f, 925.f}, "第 1 关", 26, {200.f, 48.f});
    menu.normalLevelCount = CourseLevelCount(CourseKind::Normal);
    CoinMark(top, "CoinIcon", {392.f, 925.f});
    engine::Text& coins = Label(top, "Coins", {470.f, 925.f}, "", 28, {120.f, 48.f});
    coins.SetAlignment(engine::TextAlignment::MiddleLeft);
    coins.GetObject().AddComponent<game::WalletLabel>();
    menu.totalCoins2 = coins;

    SceneObject& page = Panel(canvas, "UiManager", kPage, true);
    // See-through, and no panel: a click on the page's bare ground reaches what lies beneath.
    page.GetComponent<engine::Image>()->SetRaycastTarget(false);
    menu.UiManager = page;
    Label(page, "Title", {270.f, 850.f}, "奔跑吧小马", 48, {480.f, 70.f});
    AddButtonIcon(Button(page, "NoAdsBtn", {100.f, 780.f}, "去广告", engine::Bind(m, &game::MainMenu::NoAdds), {150.f, 46.f}, kSmallFace, 22),
                  PaintedSprite("Icon_NoAds"));
    AddButtonIcon(Button(page, "RateBtn", {270.f, 780.f}, "评分", engine::Bind(m, &game::MainMenu::RateUs), {150.f, 46.f}, kSmallFace, 22),
                  PaintedSprite("Icon_Rate"));
    AddButtonIcon(Button(page, "MoreGamesBtn", {440.f, 780.f}, "更多游戏", engine::Bind(m, &game::MainMenu::MoreGames), {150.f, 46.f},
                         kSmallFace, 22),
                  PaintedSprite("Icon_MoreGames"));

    // The three modes; the analytics buttons read their names.
    engine::Button& normal = Button(page, "StartGame_Bt", {270.f, 370.f}, "普通模式", [m] { if (m) m->LoadMainScene(2); }, {280.f, 66.f});
    normal.GetObject().AddComponent<game::GameButtons>();
    AddButtonIcon(normal, PaintedSprite("Mode_Levels"), "Icon", CaptionPlace::Centred);
    engine::Button& winter = Button(page, "SelectLv_Bt_Winter", {270.f, 292.f}, "", [m] { if (m) m->LoadMainScene(3); },
                                    {280.f, 66.f});
    // Child 0 is the lock the menu hides once the winter set is open.
    Label(winter.GetObject(), "Lock", {368.f, 292.f}, "未解锁", 18, {70.f, 30.f}).SetColor(kButtonInk);
    Label(winter.GetObject(), "Caption", {270.f, 292.f}, "冬季模式", 26, {280.f, 66.f}).SetColor(kButtonInk);
    winter.GetObject().AddComponent<game::GameButtons>();
    AddButtonIcon(winter, PaintedSprite("Mode_Winter"), "Icon", CaptionPlace::Centred);
    menu.winterBtn = winter;
    engine::Button& free = Button(page, "SelectLv_Bt_Free", {270.f, 214.f}, "自由模式", engine::Bind(m, &game::MainMenu::LoadFreeMode),
                                  {280.f, 66.f});
    free.GetObject().AddComponent<game::GameButtons>();
    AddButtonIcon(free, PaintedSprite("Mode_Free"), "Icon", CaptionPlace::Centred);

    const char* captions[] = {"商店", "金币", "排行榜", "成就"};
    const char* pictures[] = {"Icon_Store", "Icon_Coins", "Icon_Leaderboard", "Icon_Achievements"};
    std::function<void()> actions[] = {engine::Bind(m, &game::MainMenu::StoreButton), engine::Bind(m, &game::MainMenu::ShowCoinsPanel),
                                       engine::Bind(m, &game::MainMenu::ShowLeaderboard), engine::Bind(m, &game::MainMenu::ShowAchievements)};
    const char* names[] = {"StoreBtn", "CoinsBtn", "LeaderboardBtn", "AchievementsBtn"};
    for (int i = 0; i < 4; ++i)
        AddButtonIcon(Button(page, names[i], {75.f + 130.f * static_cast<float>(i), kBannerBand + 45.f}, captions[i], actions[i], {124.f, 58.f},
                             kSmallFace, 22),
                      PaintedSprite(pictures[i]));

    // The settings corner button hangs from the bar, outside the page: the page's own showing and
    // hiding reach it through the button's events. The menu's part of opening the settings (the
    // sound switch, the page put away) comes first; the button's own press then opens the panel.
    engine::Button& setting = Button(top, "SettingBtn", {480.f, 862.f}, "设置", engine::Bind(m, &game::MainMenu::Setting), {104.f, 50.f},
                                     kSmallFace, 22);
    AddButtonIcon(setting, PaintedSprite("Icon_Settings"));
    setting.GetObject().AddComponent<game::BtnSetting>();
    page.AddComponent<game::SettingBtnPage>();
}

// Each panel's way out is named "Close", which the desktop's back key presses.
void BuildStore(SceneObject& canvas, game::MainMenu& menu, Menu m) {
    SceneObject& store = Panel(canvas, "StorePanel", kStoreBack);
    store.AddComponent<game::StorePanel>();
    menu.storePanel = store;
    Label(store, "Title", {200.f, 915.f}, "皮肤商店", 34, {300.f, 56.f});
    CoinMark(store, "CoinIcon", {392.f, 915.f});
    engine::Text& coins = Label(store, "Coins", {470.f, 915.f}, "", 28, {120.f, 48.f});
    coins.SetAlignment(engine::TextAlignment::MiddleLeft);
    coins.GetObject().AddComponent<game::WalletLabel>();
    menu.totalCoins = coins;

    // The coats scroll in a view between the title and the way back, which starts at the top
    // each time the store opens; rows are laid out as they stand before any scrolling.
    const auto icons = Palette::SkinIcons();
    const int rowCount = (kSkinCount + kStoreColumns - 1) / kStoreColumns;
    const float listHeight = kCell.y * static_cast<float>(rowCount);
    SceneObject& view = Node(store, "ListView", {270.f, (kGridTop + kGridBottom) * 0.5f}, {540.f, kGridTop - kGridBottom});
    SceneObject& list = Node(view, "List", {270.f, kGridTop - listHeight * 0.5f}, {540.f, listHeight});
    view.AddComponent<engine::ScrollRect>().SetContent(list.GetComponent<engine::RectTransform>());
    view.AddComponent<game::ScrollerManager>();
    std::vector<SceneObject*> rows;
    for (int i = 0; i < kSkinCount; ++i) {
        const int column = i % kStoreColumns, row = i / kStoreColumns;
        if (column == 0) {
            const float rowY = kGridTop - kCell.y * (static_cast<float>(row) + 0.5f);
            rows.push_back(&Node(list, "Row" + std::to_string(row + 1), {270.f, rowY}, {540.f, kCell.y}));
        }
        const Vec2 c{62.f + kCell.x * static_cast<float>(column), kGridTop - kCell.y * (static_cast<float>(row) + 0.5f)};
        SceneObject& item = Node(*rows.back(), "Item" + std::to_string(i + 1), c, kCell);
        // The coat as a small horse in its colours, on a pale card so that dark coats show too; the
        // one worn framed in gold with a tick.
        auto& mark = item.AddComponent<game::StoreItemMark>();
        mark.selectedFrame = Swatch(item, "WornFrame", {c.x, c.y + 22.f}, {102.f, 88.f}, kCoin).GetObject();
        Swatch(item, "Card", {c.x, c.y + 22.f}, {94.f, 80.f}, kCoatCard);
        Swatch(item, "Coat", {c.x, c.y + 22.f}, {94.f, 80.f}, glm::vec4(1.f)).SetSprite(icons[static_cast<size_t>(i) + 1]);
        Label(item, "Number", {c.x - 33.f, c.y + 50.f}, std::to_string(i + 1), 16, {26.f, 20.f}).SetColor(kCoatNumber);
        mark.selectedTick = Swatch(item, "WornTick", {c.x + 36.f, c.y + 52.f}, {26.f, 26.f}, glm::vec4(1.f)).GetObject();
        mark.selectedTick->GetComponent<engine::Image>()->SetSprite(PaintedSprite("Tick"));
        const Vec2 at{c.x, c.y - 42.f}, size{94.f, 40.f};
        const int cost = (i + 1) * game::MainMenu::kSkinPrice;
        engine::Button& buy = Button(item, "Buy", at, std::to_string(cost), [m, i] { if (m) m->BuyItem(i + 1); }, size, kButtonFace, 20);
        menu.buyButtons.emplace_back(buy);
        // Within reach the price reads in gold by a coin; beyond it, greyed by a lock.
        mark.coinMark = AddButtonIcon(buy, CoinSprite(), "Coin").GetObject();
        mark.lockMark = AddButtonIcon(buy, PaintedSprite("Lock"), "Lock").GetObject();
        mark.priceFace = *buy.GetObject().GetComponent<engine::Image>();
        mark.priceText = *buy.GetObject().FindChild("Caption")->GetComponent<engine::Text>();
        mark.skinNumber = i + 1;
        mark.price = cost;
        mark.ownedKey = std::string(game::StoredKeys::itemPrefix) + std::to_string(i + 1);
        menu.selectButtons.emplace_back(Button(item, "Select", at, "选择", [m, i] { if (m) m->SelectItem(i); }, size, kSelectFace, 20));
        menu.selectedButtons.emplace_back(Button(item, "Selected", at, "已选", {}, size, kSelectedFace, 20));
    }
    PopIn(store, rows, 0.3f, 0.05f);
    Button(store, "Close", {270.f, kBannerBand + 52.f}, "返回", engine::Bind(m, &game::MainMenu::GoBack), {200.f, 60.f});
}

void BuildPurchase(SceneObject& canvas, game::MainMenu& menu, Menu m) {
    SceneObject& dim = Panel(canvas, "PurchasePanel", kDim);
    menu.purchasePanel = dim;
    SceneObject& box = Panel(dim, "Box", kDialog, true, {270.f, 500.f}, {420.f, 330.f});
    Label(box, "Title", {270.f, 620.f}, "购买皮肤", 32);
    CoinMark(box, "CoinIcon", {205.f, 555.f});
    engine::Text& coins = Label(box, "Coins", {300.f, 555.f}, "0", 30, {140.f, 48.f});
    coins.SetAlignment(engine::TextAlignment::MiddleLeft);
    menu.purchaseCoins = coins;
    // The money price line: kept hidden, since nothing here is sold for money.
    SceneObject& line = Node(box, "PriceLine", {270.f, 515.f}, {300.f, 36.f});
    menu.purchasePrice = Label(line, "Price", {270.f, 515.f}, "", 22, {300.f, 36.f});
    line.SetActive(false);
    engine::Text& refusal = Label(box, "NotEnoughCoins", {270.f, 505.f}, "金币不足", 26, {300.f, 40.f});
    refusal.SetColor(kWarning);
    refusal.SetEnabled(false);
    menu.notEnoughCoins = refusal;
    Button(box, "BuyWithCoins", {170.f, 420.f}, "购买", engine::Bind(m, &game::MainMenu::BuyWithCoins), {160.f, 60.f});
    Button(box, "Close", {370.f, 420.f}, "取消", engine::Bind(m, &game::MainMenu::ClosedPanal), {160.f, 60.f}, kSelectFace);
    PopIn(dim, {&box});
}

void BuildCoins(SceneObject& canvas, game::MainMenu& menu, Menu m) {
    SceneObject& panel = Panel(canvas, "CoinsPanel", kStoreBack, false, {270.f, 445.f}, {540.f, 890.f});
    // A page under the wallet's bar: as wide as the window, up to the bar.
    auto& pageRect = *panel.GetComponent<engine::RectTransform>();
    pageRect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    pageRect.SetPivot({0.5f, 0.f});
    pageRect.SetAnchoredPosition({0.f, 0.f});
    pageRect.SetSize(0.f, Pixels(890.f - kScreen.y));
    panel.AddComponent<game::CoinsPanel>();
    menu.coinsPanel = panel;
    Label(panel, "Title", {270.f, 820.f}, "金币商店", 36, {360.f, 56.f});
    Label(panel, "Note", {270.f, 770.f}, "点击即可领取", 22);
    std::vector<SceneObject*> packs;
    for (int i = 0; i < 4; ++i) {
        const std::string caption = std::to_string(menu.inAppCoins[static_cast<size_t>(i)]) + " 金币";
        packs.push_back(&Button(panel, "Pack" + std::to_string(i + 1), {270.f, 670.f - 110.f * static_cast<float>(i)}, caption,
                                [m, i] { if (m) m->BuyCoins(i); }, {300.f, 80.f}, kCoin, 28)
                             .GetObject());
    }
    PopIn(panel, packs);
    Button(panel, "Close", {270.f, 115.f}, "返回", engine::Bind(m, &game::MainMenu::BackToStore), {200.f, 60.f});   // clear of the video packs
}

// The settings are the notice canvases' settings panel, with the menu's sound switch and the
// ghost horse's switch in the upper part of its window; closing it brings the main page back.
void BuildSettings(engine::Engine& engine, game::MainMenu& menu, Menu m) {
    const NoticePanels panels = AddNoticePanels(engine);
    SceneObject& setting = *panels.settingPanel;
    SceneObject& window = *panels.settingWindow;
    setting.AddComponent<game::SettingPanel>();
    menu.settingPanel = setting;
    Label(window, "SoundLabel", {190.f, 640.f}, "声音", 28, {120.f, 48.f});
    // [0] shows while the sound is on and switches it off; [1] the other way round.
    menu.soundButtons[0] = Button(window, "SoundOn", {330.f, 640.f}, "开", [m] { if (m) m->AdjustSound(1); }, {140.f, 56.f},
                                  kSelectedFace).GetObject();
    menu.soundButtons[1] = Button(window, "SoundOff", {330.f, 640.f}, "关", [m] { if (m) m->AdjustSound(0); }, {140.f, 56.f},
                                  kSelectFace).GetObject();
    menu.soundButtons[1]->SetActive(false);
    Label(window, "GhostLabel", {190.f, 570.f}, "幽灵马", 28, {120.f, 48.f});
    menu.ghostButtons[0] = Button(window, "GhostOn", {330.f, 570.f}, "开", [m] { if (m) m->AdjustGhost(0); }, {140.f, 56.f},
                                  kSelectedFace).GetObject();
    menu.ghostButtons[1] = Button(window, "GhostOff", {330.f, 570.f}, "关", [m] { if (m) m->AdjustGhost(1); }, {140.f, 56.f},
                                  kSelectFace).GetObject();
    menu.ghostButtons[1]->SetActive(false);
    if (SceneObject* close = window.FindChild("CloseButton_SettingPanel"))
        if (auto* button = close->GetComponent<engine::Button>()) button->AddListener(engine::Bind(m, &game::MainMenu::GoBack));
    PopIn(setting, {&window});
}

void BuildNamePanel(SceneObject& canvas, game::MainMenu& menu, Menu m) {
    // Never shown on a first run (the name is submitted at once); kept for the scene's wiring.
    SceneObject& panel = Panel(canvas, "NamePanel", kDim);
    menu.namePanel = panel;
    menu.updatedName = Label(panel, "Name", {270.f, 520.f}, "", 30);
    Button(panel, "Ok", {270.f, 420.f}, "确定", engine::Bind(m, &game::MainMenu::UpdateName));
}

void BuildLoading(SceneObject& canvas, game::MainMenu& menu) { menu.loadingBg = LoadingScreen(canvas, "LoadingBg"); }

} // namespace

engine::Handle<engine::AudioSource> AddMenuMusic(engine::Engine& engine) {
    // The music rides on an object of its own that outlives the scene; a later scene's copy gives
    // way to it, so the music that the splash started goes on in the menu.
    SceneObject& music = engine.CreateObject("BgSound");
    auto& carrier = music.AddComponent<game::BgSoundController>();
    carrier.music = Sound(music, "MenuMusic", 16.f, true);
    return carrier.music;
}

void BuildMainMenuScene(engine::Engine& engine, engine::Scene&) {
    SceneObject& controller = engine.CreateObject("MenuManager");
    auto& menu = controller.AddComponent<game::MainMenu>();
    Menu m = menu;
    menu.horseMaterials = Palette::SkinMaterials();

    SceneObject& sounds = engine.CreateObject("MenuSounds");
    menu.menuSounds = {AddMenuMusic(engine),            Sound(sounds, "Click", 0.08f), Sound(sounds, "Select", 0.1f),
                       Sound(sounds, "Purchase", 0.5f), Sound(sounds, "Death", 0.6f),  Sound(sounds, "CoinAdd", 0.15f)};

    BuildShowRing(engine, menu);

    SceneObject& canvas = CanvasRoot(engine, "MenuCanvas");
    BuildMainPage(canvas, menu, m);
    BuildCoins(canvas, menu, m);
    BuildStore(canvas, menu, m);
    BuildSettings(engine, menu, m);
    BuildNamePanel(canvas, menu, m);
    BuildPurchase(canvas, menu, m);
    AddRewardPanels(canvas, *menu.UiManager, *menu.coinsPanel);
    BuildLoading(canvas, menu);

    // The simulated ad screens, the coin offer and the tip, if the game started here.
    BuildProcessCanvases(engine);
    // Outside services, as in the race scenes.
    engine.CreateObject("GameServices").AddComponent<game::GPG_Manager>();
    engine.CreateObject("AdMediation").AddComponent<game::AdMediation>();
}

} // namespace content
