#include "content/scenes/RaceScreen.h"

#include <memory>
#include <string>

#include "content/look/Palette.h"
#include "content/scenes/DangerLegend.h"
#include "content/scenes/UiKit.h"

#include "engine/core/Bind.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/platform/ShareScreenshotButton.h"
#include "game/progression/AdPanels.h"
#include "game/progression/FreeSkinPanel.h"
#include "game/progression/FreeSkinPanel1.h"
#include "game/progression/PurchasePopup.h"
#include "game/progression/TimerScript.h"
#include "game/progression/WalletLabel.h"
#include "game/race/RaceStartReveal.h"
#include "game/race/TaskManager.h"
#include "game/track/RainBow.h"

namespace content {

using engine::SceneObject;
using engine::Vec2;
using ui::Button;
using ui::Label;
using ui::Node;
using ui::Panel;
using ui::Swatch;

namespace {

constexpr glm::vec4 kWindow{0.16f, 0.2f, 0.34f, 1.f};   // a pop-up's own ground over the dimmed race
constexpr int kTargetMinutes = 2;                           // minutes: the race's target; a careful run of the longest level takes about 61 s

// A pop-up's window, under the lines and buttons placed over it, so the race does not show through them.
void Window(SceneObject& panel, Vec2 center, Vec2 size) { Panel(panel, "Window", kWindow, true, center, size); }

// A horse's picture on a pale card, so that a black coat reads on the dark board as well as a grey one.
engine::Image& Icon(SceneObject& parent, const std::string& name, Vec2 center) {
    constexpr glm::vec4 kCard{0.78f, 0.86f, 0.95f, 1.f};
    ui::Swatch(parent, name + "Card", center, {84.f, 76.f}, kCard);   // clear of the time under the last row
    return ui::Node(parent, name, center, {72.f, 72.f}).AddComponent<engine::Image>();
}

} // namespace

RaceScreen BuildRaceScreen(engine::Engine& engine, game::TaskManager& controller) {
    RaceScreen screen;
    game::UI_Elements& ui = controller.uI_Elements;
    engine::Handle<game::TaskManager> tm = controller;

    SceneObject& canvas = ui::CanvasRoot(engine, "Canvas");
    screen.canvas = canvas;

    // The race itself
    SceneObject& hud = ui::Layer(canvas, "Hud");
    // The boxes stay inside the portrait screen: the corner figures are narrow, the three names
    // share the width between them.
    constexpr Vec2 kCornerBox{140.f, 48.f};
    constexpr Vec2 kNameBox{150.f, 40.f};
    constexpr Vec2 kExpBox{44.f, 40.f};   // the board's level figures, either end of its bar
    ui.countDownTime = Label(hud, "Clock", {270.f, 910.f}, "00 : 00", 34, {220.f, 48.f});
    ui.gameLevel = Label(hud, "Level", {80.f, 910.f}, "1", 28, kCornerBox);
    // The wallet as the menu shows it: the coin, its count beside it.
    engine::Image& coinMark = ui::CoinMark(hud, "CoinIcon", {400.f, 910.f}, 30.f);
    ui.totalCoins = Label(hud, "Coins", {475.f, 910.f}, "", 28, {110.f, 48.f});
    ui.totalCoins->SetAlignment(engine::TextAlignment::MiddleLeft);
    ui.totalCoins->GetObject().AddComponent<game::WalletLabel>();
    SceneObject& picked = Node(hud, "CoinsPicked", {460.f, 860.f}, {120.f, 48.f});
    ui::CoinMark(picked, "CoinIcon", {415.f, 860.f}, 26.f);
    ui.coinsPicked = Label(picked, "Count", {470.f, 860.f}, "0", 28, {80.f, 48.f});
    ui.coinsPicked->SetAlignment(engine::TextAlignment::MiddleLeft);
    ui.playerName = Label(hud, "PlayerName", {120.f, 820.f}, "", 22, kNameBox);
    ui.agentName1 = Label(hud, "AgentName1", {270.f, 820.f}, "", 22, kNameBox);
    ui.agentName2 = Label(hud, "AgentName2", {420.f, 820.f}, "", 22, kNameBox);
    SceneObject& progress = Node(hud, "Progress", {270.f, 780.f}, {480.f, 60.f});
    const char* barNames[] = {"PlayerBar", "Agent1Bar", "Agent2Bar"};
    for (int i = 0; i < 3; ++i) {
        SceneObject& bar = Node(progress, barNames[i], {270.f, 790.f - 14.f * static_cast<float>(i)}, {440.f, 10.f});
        screen.bars.emplace_back(bar.AddComponent<engine::Slider>());
    }
    SceneObject& hearts = Node(hud, "Hearts", {90.f, 860.f}, {150.f, 40.f});
    // The picture carries its own red, so the image leaves it untinted.
    static const auto heart = std::make_shared<const engine::Sprite>(engine::Sprite{"Heart", {1.f, 1.f, 1.f, 1.f}});
    for (int i = 0; i < 3; ++i)
        Swatch(hearts, "Heart" + std::to_string(i), {40.f + 45.f * static_cast<float>(i), 860.f}, {40.f, 40.f}, glm::vec4{1.f})
            .SetSprite(heart);
    // Lives count only in the free mode; the race hides a heart at each of its deaths.
    const bool freeRun = game::GameManager::Instance().isFreeMode;
    hearts.SetActive(freeRun);
    // A free run has no opponents, and what it pays is the count of coins picked up: the
    // opponents' names and the wallet beside that count would only be noise.
    for (SceneObject* noise : {&ui.agentName1->GetObject(), &ui.agentName2->GetObject(), &coinMark.GetObject(),
                               &ui.totalCoins->GetObject()})
        noise->SetActive(!freeRun);
    ui.playerHearts = hearts;
    ui.tapToRun = Label(hud, "TapToRun", {270.f, 300.f}, "按住屏幕奔跑", 36).GetObject();
    ui.pauseBtn = Button(hud, "PauseBtn", {500.f, 720.f}, "||", engine::Bind(tm, &game::TaskManager::PauseGame), {56.f, 56.f});
    ui.pauseBtn->GetObject().SetActive(false);
    // The target time counts down under the clock from the start tap; the pause stops it with
    // the game. A free run has no finish to aim at.
    SceneObject& target = Node(hud, "TargetTime", {270.f, 868.f}, {200.f, 34.f});
    Label(target, "Caption", {234.f, 868.f}, "目标", 22, {56.f, 34.f});
    auto& countdown = target.AddComponent<game::TimerScript>();
    countdown.totalMin = kTargetMinutes;
    countdown.minText = Label(target, "Minutes", {280.f, 868.f}, "", 24, {36.f, 34.f});
    Label(target, "Colon", {301.f, 868.f}, ":", 24, {10.f, 34.f});
    countdown.secText = Label(target, "Seconds", {322.f, 868.f}, "", 24, {36.f, 34.f});
    target.SetActive(false);
    if (!game::GameManager::Instance().isFreeMode) hud.AddComponent<game::RaceStartReveal>().target = target;
    ui.levelSkipBtn = Button(hud, "LevelSkipBtn", {270.f, 200.f}, "跳过关卡", [] {});
    ui.levelSkipBtn->GetObject().SetActive(false);
    // In a wide or square window the corner figures and the pause button go out to the window's
    // corners; the clock, the names and the bars stay together in the middle.
    for (SceneObject* corner : {&ui.gameLevel->GetObject(), &coinMark.GetObject(), &ui.totalCoins->GetObject(), &picked, &hearts,
                                &ui.pauseBtn->GetObject()})
        ui::PinToEdges(*corner);

    // Before the start
    // The words, what each danger's look means, and the button under them.
    SceneObject& instruction = Panel(canvas, "InstructionPanel", {0.f, 0.f, 0.f, 0.6f});
    Window(instruction, {270.f, 480.f}, {480.f, 500.f});
    ui.levelInstruction = Label(instruction, "Text", {270.f, 680.f}, "遇到障碍时松开手指，等待通过", 26, {440.f, 48.f});
    AddDangerLegend(instruction, {270.f, 615.f}, 420.f);
    Button(instruction, "Close", {270.f, 290.f}, "好的", engine::Bind(tm, &game::TaskManager::CloseInstructionPanel));
    instruction.AddComponent<game::InstructionPanel>();
    ui.instructionPanel = instruction;
    // The trial offer: the skin on offer, the video button, and the close button that the
    // panel shows after a moment.
    SceneObject& freeSkin = Panel(canvas, "FreeSkinPanel", {0.f, 0.f, 0.f, 0.6f});
    auto& offer = freeSkin.AddComponent<game::FreeSkinPanel>();
    freeSkin.AddComponent<game::FreeSkinPanel1>();
    Window(freeSkin, {270.f, 515.f}, {440.f, 500.f});
    Label(freeSkin, "Title", {270.f, 720.f}, "免费试用皮肤", 32);
    Label(freeSkin, "Note", {270.f, 670.f}, "看视频，本局穿上这身皮肤", 22);
    offer.Img_Free = ui::Node(freeSkin, "Skin", {270.f, 540.f}, {160.f, 160.f}).AddComponent<engine::Image>();
    const auto icons = Palette::SkinIcons();   // entry 0 is the horse's own look
    offer.SkinList.assign(icons.begin() + 1, icons.end());
    offer.Btn_Free = Button(freeSkin, "Free", {270.f, 400.f}, "免费试用", {});
    offer.BtnClose = Button(freeSkin, "Close", {270.f, 310.f}, "关闭", {}, {160.f, 56.f});
    screen.freeSkinPanel = freeSkin;

    // Pause
    SceneObject& pause = Panel(canvas, "PausePanel", {0.f, 0.f, 0.f, 0.6f});
    Window(pause, {270.f, 495.f}, {360.f, 400.f});
    Label(pause, "Title", {270.f, 640.f}, "暂停", 40);
    Button(pause, "Resume", {270.f, 500.f}, "继续", engine::Bind(tm, &game::TaskManager::ResumeGame));
    Button(pause, "Restart", {270.f, 420.f}, "重新开始", engine::Bind(tm, &game::TaskManager::Restart));
    Button(pause, "Menu", {270.f, 340.f}, "主菜单", engine::Bind(tm, &game::TaskManager::LoadMainMenu));
    pause.AddComponent<game::PausPanel>();
    ui::PopInParts(pause, 0.25f, 0.04f);
    ui.pausePanel = pause;

    // Results: a card on a dark ground. The badges' holder is the card itself, as the board
    // finds its badges as its first child and the card must lie under everything else.
    // Opaque behind the card: the race need not be drawn under the board at all.
    SceneObject& stats = Panel(canvas, "StatsPanel", {0.05f, 0.06f, 0.11f, 1.f});
    SceneObject& badges = Node(stats, "Badges", {270.f, 470.f}, {500.f, 920.f});
    badges.AddComponent<engine::Image>().SetColor(kWindow);
    // The board's figures, top to bottom: the time, what the win paid, what the track gave, the
    // experience bar with the levels at its ends (grid steps).
    constexpr float kTimeRow = 506.f, kShareRow = 482.f, kEarnedRow = 454.f, kPickedRow = 418.f, kExpRow = 384.f;
    const char* badgeNames[] = {"Victory", "Crown", "Lost", "Second", "Third", "TryAgain", "Coins"};
    const char* badgeTexts[] = {"胜利", "第一名", "失败", "第二名", "第三名", "再试一次", "金币"};
    // Shown one by one by child number: a win shows 0, 1 and 6, a loss 2 and 5. The outcome is the
    // title, the place under it, and "金币" names the coins the race earned.
    const Vec2 badgeAt[] = {{270.f, 862.f}, {270.f, 806.f}, {270.f, 862.f}, {270.f, 806.f}, {270.f, 806.f}, {270.f, 806.f}, {222.f, kEarnedRow}};
    const int badgeFont[] = {48, 30, 48, 30, 30, 30, 26};
    for (int i = 0; i < 7; ++i)
        Label(badges, badgeNames[i], badgeAt[i], badgeTexts[i], badgeFont[i], {i == 6 ? 90.f : 300.f, 60.f}).GetObject().SetActive(false);
    constexpr float kRowTop = 720.f, kRowStep = 84.f;   // grid steps: the first place's row, and between rows
    ui.firstPlayerImg = Icon(stats, "FirstImg", {150.f, kRowTop});
    ui.secondPlayerImg = Icon(stats, "SecondImg", {150.f, kRowTop - kRowStep});
    ui.thirdPlayerImg = Icon(stats, "ThirdImg", {150.f, kRowTop - 2.f * kRowStep});
    ui.firstPlayerName = Label(stats, "FirstName", {330.f, kRowTop}, "", 28, {240.f, 48.f});
    ui.secondPlayerName = Label(stats, "SecondName", {330.f, kRowTop - kRowStep}, "", 28, {240.f, 48.f});
    ui.thirdPlayerName = Label(stats, "ThirdName", {330.f, kRowTop - 2.f * kRowStep}, "", 28, {240.f, 48.f});
    ui.finalTime = Label(stats, "FinalTime", {270.f, kTimeRow}, "00 : 00", 32);
    ui.earnedCoins = Label(stats, "EarnedCoins", {318.f, kEarnedRow}, "0", 28, {100.f, 44.f});
    // The coins picked up went into the wallet as they were taken; with them the win's figure
    // adds up to what the wallet gained.
    Label(stats, "PickedCaption", {222.f, kPickedRow}, "拾取", 26, {90.f, 40.f});
    ui.boardCoinsPicked = Label(stats, "PickedCoins", {318.f, kPickedRow}, "0", 28, {100.f, 40.f});
    Swatch(stats, "ExpTrack", {270.f, kExpRow}, {400.f, 20.f}, {0.08f, 0.1f, 0.18f, 1.f});
    ui.currentExpLvl = Label(stats, "CurrentExpLvl", {47.f, kExpRow}, "1", 22, kExpBox);
    ui.nextExpLvl = Label(stats, "NextExpLvl", {493.f, kExpRow}, "2", 22, kExpBox);
    auto& expBar = Node(stats, "ExpBar", {270.f, kExpRow}, {400.f, 20.f}).AddComponent<engine::Image>();
    expBar.SetFilled(true);
    expBar.SetColor({0.3f, 0.8f, 0.4f, 1.f});
    ui.expFillBar = expBar;
    ui.positionEarned = Label(stats, "Position", {270.f, 760.f}, "");
    Button(stats, "Next", {270.f, 250.f}, "下一关", engine::Bind(tm, &game::TaskManager::Next));
    Button(stats, "Restart", {270.f, 170.f}, "重新开始", engine::Bind(tm, &game::TaskManager::Restart));
    Button(stats, "Menu", {270.f, 90.f}, "主菜单", engine::Bind(tm, &game::TaskManager::LoadMainMenu));
    ui.rewardedCoinsBtn = Button(stats, "DoubleCoins", {270.f, 330.f}, "双倍金币", [] {});
    ui.rewardedCoinsBtn->GetObject().SetActive(false);
    // Sharing: beside the board's column of buttons; the saved picture's place under the time.
    engine::Text& shareNotice = Label(stats, "ShareNotice", {270.f, kShareRow}, "", 16, {480.f, 24.f});
    engine::Button& share = Button(stats, "Share", {450.f, 250.f}, "分享", nullptr, {100.f, 56.f});
    auto& sharer = share.GetObject().AddComponent<game::ShareScreenshotButton>();
    sharer.notice = shareNotice;
    engine::Handle<game::ShareScreenshotButton> sharing = sharer;
    share.AddListener(engine::Bind(sharing, &game::ShareScreenshotButton::OnClick));
    stats.AddComponent<game::StatPanel>();
    // The board's way on comes in after it, one button after another.
    ui::PopIn(stats, {stats.FindChild("Next"), stats.FindChild("Restart"), stats.FindChild("Menu"), &share.GetObject()}, 0.3f, 0.06f);
    ui.statsPanel = stats;

    SceneObject& freeStats = Panel(canvas, "FreeModeStatsPanel", {0.1f, 0.12f, 0.2f, 0.85f});
    ui.freeModeImg = Icon(freeStats, "PlayerImg", {270.f, 660.f});
    ui.freeModePlayerName = Label(freeStats, "PlayerName", {270.f, 580.f}, "");
    ui.totalCollectedCoins = Label(freeStats, "Collected", {270.f, 500.f}, "0");
    // The end of a free run: a rainbow whose bands fill from empty each time the panel shows.
    SceneObject& rainbow = Node(freeStats, "RainBow", {270.f, 380.f}, {420.f, 96.f});
    const glm::vec4 bands[] = {{0.93f, 0.2f, 0.2f, 1.f}, {0.98f, 0.55f, 0.1f, 1.f}, {0.98f, 0.88f, 0.2f, 1.f},
                                   {0.3f, 0.8f, 0.35f, 1.f}, {0.25f, 0.5f, 0.95f, 1.f}, {0.55f, 0.3f, 0.85f, 1.f}};
    for (int i = 0; i < 6; ++i) {
        SceneObject& band = Node(rainbow, "Band" + std::to_string(i), {270.f, 420.f - 16.f * static_cast<float>(i)}, {420.f, 16.f});
        auto& image = band.AddComponent<engine::Image>();
        image.SetFilled(true);
        image.SetColor(bands[i]);
        band.AddComponent<game::RainBow>().rainBow = image;
    }
    Button(freeStats, "Restart", {270.f, 220.f}, "重新开始", engine::Bind(tm, &game::TaskManager::Restart));
    Button(freeStats, "Menu", {270.f, 140.f}, "主菜单", engine::Bind(tm, &game::TaskManager::LoadMainMenu));
    freeStats.AddComponent<game::FreeModeSats>();
    ui.freeModeStatsPanel = freeStats;

    ui.modeUnlockPanel = Panel(canvas, "ModeUnlockPanel", {0.2f, 0.3f, 0.5f, 0.9f});
    ui.modeUnlockPanel->AddComponent<game::ModeUnlockPanel>();
    Label(*ui.modeUnlockPanel, "Text", {270.f, 520.f}, "冬季赛道已开启！", 32);
    // The results' offers, one child each; child 1 is 1000 coins for a video.
    SceneObject& purchase = Panel(canvas, "PurchasePanel", {0.f, 0.f, 0.f, 0.6f});
    for (int i = 0; i < 7; ++i) Node(purchase, "Offer" + std::to_string(i), {270.f, 480.f}, {400.f, 300.f}).SetActive(false);
    SceneObject& coinOffer = purchase.Child(1);
    coinOffer.AddComponent<engine::Image>().SetColor({0.16f, 0.2f, 0.34f, 1.f});
    Label(coinOffer, "Title", {270.f, 580.f}, "看视频领取 1000 金币", 28);
    auto& popup = purchase.AddComponent<game::PurchasePopup>();
    popup.Btn_GetCoin = Button(coinOffer, "GetCoin", {270.f, 480.f}, "领取", {});
    engine::Handle<SceneObject> purchaseHandle = purchase;
    Button(coinOffer, "Close", {270.f, 390.f}, "关闭", [purchaseHandle] { if (purchaseHandle) purchaseHandle->SetActive(false); },
           {160.f, 56.f});
    ui.purchasePanel = purchase;

    // The fade lies beneath the loading screen, which must show its dots at full strength.
    screen.fadePanel = Panel(canvas, "FadePanel", {0.f, 0.f, 0.f, 0.5f});
    ui.loadingPanel = ui::LoadingScreen(canvas, "LoadingPanel");
    return screen;
}

} // namespace content
