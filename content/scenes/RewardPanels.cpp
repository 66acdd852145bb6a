#include "content/scenes/RewardPanels.h"

#include <memory>
#include <string>

#include "content/look/Palette.h"
#include "content/scenes/ButtonIcon.h"
#include "content/scenes/UiKit.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/TimerHelper.h"
#include "game/progression/CoinPack.h"
#include "game/progression/DailyRewardUI.h"
#include "game/progression/DailyRewards.h"
#include "game/progression/DailyRewardsInterface.h"
#include "game/progression/DoubleCoinsBtn.h"
#include "game/progression/SpiningWheel.h"
#include "game/progression/SpiningWheelFace.h"
#include "game/progression/ToggleHelper.h"

namespace content {

using engine::SceneObject;
using engine::Vec2;
using namespace content::ui;

namespace {

constexpr glm::vec4 kDim{0.f, 0.f, 0.f, 0.6f};
constexpr glm::vec4 kDialog{0.16f, 0.2f, 0.34f, 1.f};
constexpr glm::vec4 kPopup{0.24f, 0.3f, 0.5f, 1.f};
constexpr glm::vec4 kCoin{1.f, 0.84f, 0.f, 1.f};
constexpr glm::vec4 kSmallFace{0.98f, 0.78f, 0.35f, 1.f};
constexpr glm::vec4 kVideoFace{0.45f, 0.8f, 0.95f, 1.f};
constexpr glm::vec4 kTimerGround{0.12f, 0.16f, 0.28f, 1.f};   // a resting pack's countdown

// The sign-in's days: coins rising through the week, a skin on the seventh.
constexpr int kCoinDays[] = {200, 300, 400, 500, 600, 800};
constexpr int kSkinDay = 27;   // the skin the seventh day hands over

constexpr int kDayColumns = 4;
constexpr int kDayRows = 2;
constexpr Vec2 kDayCell{118.f, 140.f};                                                  // reference pixels
constexpr Vec2 kDaysCentre{270.f, 630.f};                                               // the days' rectangle
constexpr Vec2 kDaysSize{kDayCell.x * kDayColumns, kDayCell.y * kDayRows};
constexpr Vec2 kDaysCorner{kDaysCentre.x - kDaysSize.x * 0.5f, kDaysCentre.y - kDaysSize.y * 0.5f};   // lower left

// Day 1 top left, four to a row.
Vec2 DayCentre(int index) {
    return {kDaysCorner.x + kDayCell.x * (0.5f + static_cast<float>(index % kDayColumns)),
            kDaysCorner.y + kDaysSize.y - kDayCell.y * (0.5f + static_cast<float>(index / kDayColumns))};
}

std::vector<game::Reward> WeekOfPrizes() {
    const auto coin = CoinSprite();
    std::vector<game::Reward> days;
    for (int amount : kCoinDays) days.push_back({std::string(game::DailyRewards::kCoins), amount, coin});
    days.push_back({std::string(game::DailyRewards::kSkin), 0, Palette::SkinIcons()[kSkinDay]});   // no amount: the day reads "皮肤"
    return days;
}

// One day: a tile whose colour says claimed or not, the day, the prize's picture and amount.
engine::ObjectTemplate DayEntry() {
    return {"Day", [](SceneObject& day) {
                const Vec2 centre = DayCentre(day.SiblingIndex());
                auto& rect = day.AddComponent<engine::RectTransform>();
                rect.SetAnchor({0.f, 0.f});
                rect.SetPivot({0.5f, 0.5f});
                rect.SetAnchoredPosition(Pixels(centre - kDaysCorner));
                rect.SetSize(Pixels(kDayCell - Vec2{10.f, 12.f}));
                auto& entry = day.AddComponent<game::DailyRewardUI>();
                entry.showRewardName = false;
                entry.imageRewardBackground = day.AddComponent<engine::Image>();
                entry.colorClaim = kSmallFace;
                // A day to come takes the prize picture's own white; claimed and due days are gold.
                entry.textDay = Label(day, "Day", centre + Vec2{0.f, 48.f}, "", 20, {110.f, 30.f});
                entry.textDay->SetColor(kButtonInk);
                entry.imageReward = Swatch(day, "Icon", centre + Vec2{0.f, 2.f}, {52.f, 52.f}, glm::vec4{1.f});
                entry.textReward = Label(day, "Reward", centre - Vec2{0.f, 46.f}, "", 22, {110.f, 30.f});
                entry.textReward->SetColor(kButtonInk);
            }};
}

void BuildSignIn(SceneObject& canvas, SceneObject& mainPage) {
    SceneObject& holder = Layer(canvas, "DailyRewards");
    auto& tracker = holder.AddComponent<game::DailyRewards>();
    auto& panel = holder.AddComponent<game::DailyRewardsInterface>();
    tracker.rewards = WeekOfPrizes();
    tracker.keepOpen = false;   // opens by itself only with a prize due, not on every return to the menu

    SceneObject& dim = Panel(holder, "SignInPanel", kDim, true);
    panel.canvas = dim;
    SceneObject& box = Panel(dim, "Box", kDialog, true, {270.f, 560.f}, {500.f, 540.f});   // down to just below the claim
    Label(box, "Title", {270.f, 790.f}, "每日签到", 36, {360.f, 56.f});
    // The days' rectangle: the tiles are placed inside it by their number.
    panel.dailyRewardsGroup = Node(box, "Days", kDaysCentre, kDaysSize);
    panel.dailyRewardPrefab = DayEntry();
    panel.textTimeDue = Label(box, "TimeDue", {270.f, 470.f}, "", 22, {460.f, 40.f});

    SceneObject& toggle = Node(box, "Toggle", {270.f, 415.f}, {300.f, 44.f});
    auto& helper = toggle.AddComponent<game::ToggleHelper>();
    helper.Btn_Toggle = Button(toggle, "Double", {170.f, 415.f}, "", {}, {44.f, 44.f}, glm::vec4{1.f});
    helper.Obj_Sign = Label(helper.Btn_Toggle->GetObject(), "Sign", {170.f, 415.f}, "✓", 30, {44.f, 44.f}).GetObject();
    Label(toggle, "Caption", {290.f, 415.f}, "看视频双倍领取", 22, {200.f, 40.f});
    helper.Obj_AD = Label(toggle, "AD", {420.f, 415.f}, "视频", 18, {60.f, 30.f}).GetObject();

    // One way out in each state: the corner cross goes with the claim button (leave the prize
    // for later), the close button takes the claim's place once the prize is claimed.
    panel.buttonClaim = Button(box, "Claim", {270.f, 345.f}, "领取", {});
    panel.buttonClose = Button(box, "Close", {270.f, 345.f}, "关闭", {});
    panel.buttonCloseWindow = Button(panel.buttonClaim->GetObject(), "Close", {490.f, 800.f}, "×", {}, {48.f, 48.f}, kSmallFace, 28);

    SceneObject& prize = Panel(dim, "PanelReward", kDim);
    panel.panelReward = prize;
    SceneObject& prizeBox = Panel(prize, "Box", kPopup, true, {270.f, 500.f}, {380.f, 300.f});
    panel.imageReward = Swatch(prizeBox, "Image", {270.f, 560.f}, {80.f, 80.f}, glm::vec4{1.f});
    panel.textReward = Label(prizeBox, "Text", {270.f, 480.f}, "", 28);
    panel.buttonCloseReward = Button(prizeBox, "Close", {270.f, 400.f}, "好的", {}, {160.f, 56.f});
    PopIn(dim, {&box}, 0.3f);
    PopIn(prize, {&prizeBox}, 0.3f);

    // Opens the panel again from the main page; the ads come with the panel's own opening.
    engine::Handle<SceneObject> open = dim;
    AddButtonIcon(Button(mainPage, "SignInBtn", {60.f, 690.f}, "签到", [open] { if (open) open->SetActive(true); }, {100.f, 58.f}, kSmallFace, 22),
                  PaintedSprite("Icon_SignIn"));
}

constexpr Vec2 kWheelCentre{270.f, 560.f};   // grid steps
constexpr float kWheelSide = 300.f;           // grid steps across the ring
constexpr float kSectorSide = 268.f;          // grid steps across the sectors inside it
constexpr glm::vec4 kWheelGold{1.f, 0.76f, 0.16f, 1.f};
constexpr glm::vec4 kPointerRed{0.9f, 0.12f, 0.16f, 1.f};
constexpr float kPrizeDrop = 70.f;            // grid steps the prize's pop-up sits below the middle
constexpr glm::vec4 kSectorColours[] = {{0.93f, 0.26f, 0.24f, 1.f}, {0.98f, 0.58f, 0.14f, 1.f}, {0.96f, 0.8f, 0.12f, 1.f},
                                        {0.3f, 0.74f, 0.34f, 1.f},  {0.22f, 0.52f, 0.95f, 1.f}, {0.62f, 0.34f, 0.86f, 1.f}};

// The wheel's parts are drawn by name; the colour is the part's own.
std::shared_ptr<const engine::Sprite> WheelSprite(const char* name, glm::vec4 colour) {
    return std::make_shared<const engine::Sprite>(engine::Sprite{name, {colour.r, colour.g, colour.b, colour.a}});
}

void BuildWheel(SceneObject& canvas, SceneObject& mainPage) {
    SceneObject& dim = Panel(canvas, "WheelPanel", kDim);
    SceneObject& box = Panel(dim, "Box", kDialog, true, {270.f, 540.f}, {500.f, 560.f});   // down to just below the spin
    Label(box, "Title", {270.f, 770.f}, "幸运转盘", 36, {360.f, 56.f});
    // The wheel that turns and pays stays out of sight; its face shows each spin and rests on the prize.
    SceneObject& rotor = Node(box, "Wheel", kWheelCentre, {kWheelSide, kWheelSide});
    auto& wheel = rotor.AddComponent<game::SpiningWheel>();
    SceneObject& face = Node(box, "Face", kWheelCentre, {kWheelSide, kWheelSide});
    face.AddComponent<engine::Image>().SetSprite(WheelSprite("Wheel_Ring", kWheelGold));
    auto& shown = face.AddComponent<game::SpiningWheelFace>();
    shown.wheel = wheel;
    // The six sectors in the order the wheel passes them, each turned to its place and carrying its
    // prize from the rim inwards: the coins, then the coin.
    const int prizes[] = {5, 15, 25, 35, 50, 100};
    for (int i = 0; i < 6; ++i) {
        auto& sector = Swatch(face, "Sector" + std::to_string(i), kWheelCentre, {kSectorSide, kSectorSide}, glm::vec4{1.f});
        sector.SetSprite(WheelSprite("Wheel_Sector", kSectorColours[i]));
        const auto place = static_cast<float>(game::SpiningWheel::kSectorDegrees * (i + 1));   // where the wheel must turn to bring it to the top
        sector.GetObject().GetTransform().SetLocalEulerAngles({0.f, 0.f, -place});
        Label(sector.GetObject(), "Coins", kWheelCentre + Vec2{0.f, 92.f}, std::to_string(prizes[i]), 28, {84.f, 40.f});
        CoinMark(sector.GetObject(), "Coin", kWheelCentre + Vec2{0.f, 56.f}, 26.f);
        shown.sectors.emplace_back(sector);
    }
    Swatch(face, "Hub", kWheelCentre, {58.f, 58.f}, glm::vec4{1.f}).SetSprite(WheelSprite("Wheel_Hub", kWheelGold));
    Swatch(box, "Pointer", kWheelCentre + Vec2{0.f, kWheelSide * 0.5f - 22.f}, {40.f, 40.f}, glm::vec4{1.f})   // on the rim, inside the face
        .SetSprite(WheelSprite("Wheel_Pointer", kPointerRed));

    wheel.spinButton = Button(box, "Spin", {270.f, 330.f}, "开始", {});
    engine::Handle<SceneObject> close = dim;
    Button(box, "Close", {490.f, 780.f}, "×", [close] { if (close) close->SetActive(false); }, {48.f, 48.f}, kSmallFace, 28);

    // The prize pops up low enough to leave the paying sector and the pointer over it in sight.
    SceneObject& prize = Panel(dim, "PrizePanel", kDim);
    SceneObject& prizeBox = Panel(prize, "Box", kPopup, true, {270.f, 500.f - kPrizeDrop}, {400.f, 340.f});
    wheel.panelPrize = prize;
    wheel.textPrize = Label(prizeBox, "Text", {270.f, 600.f - kPrizeDrop}, "", 28);
    wheel.textPrizeAmount = Label(prizeBox, "Amount", {270.f, 550.f - kPrizeDrop}, "", 40, {200.f, 56.f});
    wheel.textPrizeAmount->SetColor(kCoin);
    // Pays the same prize once more for a video; the results board keeps its own doubling.
    engine::Button& twice = Button(prizeBox, "DoubleCoins", {270.f, 470.f - kPrizeDrop}, "看视频双倍", {}, {220.f, 60.f}, kVideoFace);
    auto& doubling = twice.GetObject().AddComponent<game::DoubleCoinsBtn>();
    doubling.BtnDouble = twice;
    doubling.TxtReward = wheel.textPrizeAmount;
    doubling.TxtPrize = wheel.textPrize;
    doubling.PrizeFormat = game::SpiningWheel::kPrizeFormat;
    wheel.doubleOffer = twice.GetObject();
    engine::Handle<SceneObject> prizeHandle = prize;
    Button(prizeBox, "Close", {270.f, 390.f - kPrizeDrop}, "好的", [prizeHandle] { if (prizeHandle) prizeHandle->SetActive(false); },
           {160.f, 56.f});
    PopIn(dim, {&box}, 0.3f);
    PopIn(prize, {&prizeBox}, 0.3f);

    engine::Handle<SceneObject> open = dim;
    AddButtonIcon(Button(mainPage, "WheelBtn", {60.f, 610.f}, "转盘", [open] { if (open) open->SetActive(true); }, {100.f, 58.f}, kSmallFace, 22),
                  PaintedSprite("Icon_Wheel"));
}

void AddCoinPacks(SceneObject& coinsPanel) {
    Label(coinsPanel, "VideoNote", {270.f, 282.f}, "看视频领金币", 22, {360.f, 30.f});
    const char* captions[] = {"500", "1500", "3000", "5000"};
    for (int index = 1; index <= 4; ++index) {
        const Vec2 at{75.f + 130.f * static_cast<float>(index - 1), 222.f};
        engine::Button& button = Button(coinsPanel, "VideoPack" + std::to_string(index), at, "", {}, {120.f, 84.f}, kVideoFace);
        SceneObject& o = button.GetObject();
        Label(o, "Coins", at + Vec2{0.f, 16.f}, captions[index - 1], 24, {120.f, 36.f}).SetColor(kButtonInk);
        auto& pack = o.AddComponent<game::CoinPack>();
        pack.Index = index;
        const Vec2 progressAt = at - Vec2{0.f, 18.f};
        pack.ReliveTxt = Label(o, "Progress", progressAt, index == 1 ? "看视频" : "", 20, {120.f, 30.f});
        pack.ReliveTxt->SetColor(kButtonInk);
        // While the pack rests its countdown takes the progress line's place, on a ground of its
        // own, and the pack's amount stays readable above it.
        SceneObject& timer = Panel(o, "Timer", kTimerGround, false, progressAt, {112.f, 30.f});
        auto& countdown = timer.AddComponent<game::TimerHelper>();
        countdown.Index = index;
        countdown.TxtTimer = Label(timer, "Time", progressAt, "00:30", 22, {112.f, 30.f});
        pack.ObjTimer = timer;
    }
}

} // namespace

void AddRewardPanels(SceneObject& canvas, SceneObject& mainPage, SceneObject& coinsPanel) {
    AddCoinPacks(coinsPanel);
    BuildWheel(canvas, mainPage);
    BuildSignIn(canvas, mainPage);
}

} // namespace content
