#include "content/scenes/QuestScreen.h"

#include <functional>

#include "content/quests/QuestLadder.h"
#include "content/scenes/UiKit.h"
#include "engine/core/Bind.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/progression/LevelUpPanel.h"
#include "game/progression/QuestManager.h"
#include "game/progression/QuestPanel.h"
#include "game/progression/QuestSlot.h"
#include "game/progression/RewardPanel.h"
#include "game/progression/WalletLabel.h"

namespace content {

using engine::SceneObject;
using engine::Vec2;

namespace {

using ui::Pixels;

constexpr float kRowHeight = 250.f;   // reference pixels; the quest manager scrolls the list by this much per level
constexpr float kRowWidth = 640.f;    // reference pixels, inside the list's view
constexpr float kRowGap = 20.f;       // reference pixels between two rows

// The size a parent lays its children out in, in reference pixels: its own, or the reference
// screen for a canvas and for a panel stretched over one, whatever the window makes of them.
Vec2 LayoutSize(const SceneObject& parent) {
    const auto* rect = parent.GetComponent<engine::RectTransform>();
    if (!rect || parent.GetComponent<engine::Canvas>() || rect->AnchorMin() != rect->AnchorMax()) return ui::kReference;
    return rect->Size();
}

// Placed by its centre from the parent's lower-left corner, in reference pixels, and held from
// the parent's centre so that it stays in place in a parent stretched wider than the layout.
SceneObject& Place(SceneObject& parent, const std::string& name, Vec2 center, Vec2 size) {
    SceneObject& o = parent.CreateChild(name);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetAnchor({0.5f, 0.5f});
    rect.SetAnchoredPosition(center - LayoutSize(parent) * 0.5f);
    rect.SetSize(size);
    return o;
}

// As Place, on the layout's grid.
SceneObject& Node(SceneObject& parent, const std::string& name, Vec2 center, Vec2 size) {
    return Place(parent, name, Pixels(center), Pixels(size));
}

// A screen-filling panel: it covers the whole window, whatever its shape.
SceneObject& Panel(SceneObject& parent, const std::string& name, glm::vec4 colour) {
    SceneObject& o = parent.CreateChild(name);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect.SetSize(0.f, 0.f);
    o.AddComponent<engine::Image>().SetColor(colour);
    o.SetActive(false);
    return o;
}

constexpr glm::vec4 kDim{0.f, 0.f, 0.f, 0.7f};            // over what the pop-ups open on
constexpr glm::vec4 kWindow{0.16f, 0.2f, 0.34f, 1.f};

// A pop-up's opaque window, under the lines and buttons placed over it.
void Window(SceneObject& panel, Vec2 center, Vec2 size) {
    Node(panel, "Window", center, size).AddComponent<engine::Image>().SetColor(kWindow);
}

constexpr Vec2 kLabelBox{360.f, 48.f};     // a line of text on a panel
constexpr Vec2 kButtonSize{220.f, 64.f};
constexpr Vec2 kButtonMiddle = kButtonSize * 0.5f;   // where a caption sits, from the button's bottom left
constexpr float kCheckSide = 56.f;          // the double-reward check box, as tall as its row

// A line of white text, in reference pixels.
engine::Text& Line(SceneObject& parent, const std::string& name, Vec2 center, Vec2 box, const std::string& text, int fontPixels) {
    auto& label = Place(parent, name, center, box).AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontPixels);
    label.SetAlignment(engine::TextAlignment::MiddleCenter);
    label.SetColor({1.f, 1.f, 1.f, 1.f});
    return label;
}

// A line of white text on the layout's grid.
engine::Text& Label(SceneObject& parent, const std::string& name, Vec2 center, const std::string& text, int size = 28,
                    Vec2 box = kLabelBox) {
    return Line(parent, name, Pixels(center), Pixels(box), text, ui::FontPixels(size));
}

engine::Button& Button(SceneObject& parent, const std::string& name, Vec2 center, const std::string& caption,
                       std::function<void()> onClick) {
    SceneObject& o = Node(parent, name, center, kButtonSize);
    o.AddComponent<engine::Image>().SetColor({0.95f, 0.6f, 0.15f, 1.f});
    auto& button = o.AddComponent<engine::Button>();
    if (onClick) button.AddListener(std::move(onClick));
    // The caption sits in the middle of the button, in the button's own rectangle.
    if (!caption.empty()) Label(o, "Caption", kButtonMiddle, caption, 26, kButtonSize).SetColor({0.25f, 0.12f, 0.02f, 1.f});
    return button;
}

engine::Image& Icon(SceneObject& parent, const std::string& name, Vec2 center, float side = 96.f) {
    return Node(parent, name, center, {side, side}).AddComponent<engine::Image>();
}

// One row of the list. Rows climb from the bottom of the list, level 2 lowest, so that moving
// the content down by a row's height per level brings the level just reached into view. A row
// is drawn in reference pixels, at the pitch the manager scrolls by: its level on top, the
// prize at its left, the progress towards it at its right.
engine::ObjectTemplate QuestRow() {
    return {"QuestSlot", [](SceneObject& row) {
                const float y = kRowHeight * static_cast<float>(row.SiblingIndex());
                auto& rect = row.AddComponent<engine::RectTransform>();
                rect.SetAnchor({0.5f, 0.f});
                rect.SetPivot({0.5f, 0.f});
                rect.SetAnchoredPosition({0.f, y});
                rect.SetSize(kRowWidth, kRowHeight - kRowGap);
                row.AddComponent<engine::LayoutElement>().SetPreferredHeight(kRowHeight);
                row.AddComponent<engine::Image>().SetColor({1.f, 1.f, 1.f, 0.15f});
                auto& slot = row.AddComponent<game::QuestSlot>();
                slot.expLvl = Line(row, "Level", {320.f, 192.f}, {480.f, 52.f}, "", 32);
                slot.rewardIcon = Place(row, "RewardIcon", {96.f, 112.f}, {96.f, 96.f}).AddComponent<engine::Image>();
                slot.rewardAmount = Line(row, "Amount", {96.f, 40.f}, {170.f, 40.f}, "", 28);
                auto& bar = Place(row, "FillBar", {400.f, 112.f}, {400.f, 28.f}).AddComponent<engine::Image>();
                bar.SetFilled(true);
                bar.SetFillAmount(0.f);
                bar.SetColor({0.3f, 0.8f, 0.4f, 1.f});
                slot.fillBar = bar;
                slot.requiredExp = Line(row, "RequiredExp", {400.f, 64.f}, {400.f, 40.f}, "", 28);
            }};
}

} // namespace

QuestScreen BuildQuestScreen(engine::Engine& engine, SceneObject& canvas, const std::string& dataFolder) {
    QuestScreen screen;
    SceneObject& managerObject = engine.CreateObject("QuestManager");
    auto& manager = managerObject.AddComponent<game::QuestManager>();
    engine::Handle<game::QuestManager> qm = manager;
    screen.questManager = qm;

    const QuestLadderLoad load = LoadQuestLadder(dataFolder + "/quests.json");
    if (load.ladder) {
        manager.expPerLevel = load.ladder->expPerLevel;
        manager.expMultiplier = load.ladder->expMultiplier;
        manager.questProps = load.ladder->questProps;
    } else {
        engine::Log::Error("Experience ladder not loaded: " + load.error);
    }
    manager.questSlot = QuestRow();
    game::Quest_UI& ui = manager.quest_UI;

    // The level-up notice
    SceneObject& levelUp = Panel(canvas, "LevelUpPanel", kDim);
    levelUp.AddComponent<game::LevelUpPanel>();
    Window(levelUp, {270.f, 520.f}, {440.f, 520.f});
    Label(levelUp, "Title", {270.f, 720.f}, "升级！", 44);
    ui.levelUp = Label(levelUp, "LevelUp", {270.f, 600.f}, "", 72);
    ui.fromLevel = Label(levelUp, "FromLevel", {170.f, 480.f}, "", 32);
    Label(levelUp, "Arrow", {270.f, 480.f}, "→", 32);
    ui.toLevel = Label(levelUp, "ToLevel", {370.f, 480.f}, "", 32);
    Button(levelUp, "Continue", {270.f, 320.f}, "继续", engine::Bind(qm, &game::QuestManager::CloseLevelUpPanel));
    ui.levelUpPanel = levelUp;

    // The ladder's list
    SceneObject& list = Panel(canvas, "QuestPanel", {0.08f, 0.1f, 0.18f, 0.95f});
    list.AddComponent<game::QuestPanel>();
    Label(list, "Title", {270.f, 900.f}, "等级奖励", 36);
    SceneObject& view = Node(list, "Viewport", {270.f, 480.f}, {500.f, 760.f});
    SceneObject& content = Node(view, "Content", {250.f, 0.f}, {500.f, 0.f});
    auto& contentRect = *content.GetComponent<engine::RectTransform>();
    contentRect.SetPivot({0.5f, 0.f});
    contentRect.SetSize(Pixels(500.f), kRowHeight * static_cast<float>(manager.questProps.size()));
    view.AddComponent<engine::ScrollRect>().SetContent(&contentRect);
    manager.questHolder = content;
    manager.rectTransform = contentRect;
    engine::Handle<SceneObject> listHandle = list;
    Button(list, "Close", {270.f, 50.f}, "关闭", [listHandle] { if (listHandle) listHandle->SetActive(false); });
    ui.questPanel = list;

    // The reward and its claim
    SceneObject& reward = Panel(canvas, "RewardPanel", kDim);
    auto& panel = reward.AddComponent<game::RewardPanel>();
    // Its own window, so that the list it opens over does not show through its lines.
    Window(reward, {270.f, 466.f}, {490.f, 912.f});   // down past the list's own close button
    Label(reward, "Title", {270.f, 830.f}, "等级奖励", 40);
    ui.rewardIcon = Icon(reward, "RewardIcon", {270.f, 620.f}, 160.f);
    ui.rewardInfo = Label(reward, "RewardInfo", {270.f, 500.f}, "", 30);
    ui.totalCoins = Label(reward, "TotalCoins", {270.f, 450.f}, "", 24);
    // The wallet as the reward panel shows it, where the claimed coins fly and count up.
    ui.totalCoins->GetObject().AddComponent<game::WalletLabel>();
    // The check box at the row's left, its caption just after it; places from the row's bottom left.
    // The row is as wide as the two, so that centred it keeps them together under the prize.
    constexpr float kCaptionGap = 12.f;   // grid steps between the box and its caption
    const Vec2 adRow{260.f, kCheckSide};
    SceneObject& ad = Node(reward, "ObjAD", {270.f, 380.f}, adRow);
    // A white box like the sign-in's, so that its tick reads as a choice and not as a button to press.
    engine::Button& toggle = Button(ad, "BtnToggle", Vec2{kCheckSide, kCheckSide} * 0.5f, "", {});
    toggle.GetObject().GetComponent<engine::Image>()->SetColor({1.f, 1.f, 1.f, 1.f});
    toggle.GetObject().GetComponent<engine::RectTransform>()->SetSize(Pixels({kCheckSide, kCheckSide}));
    panel.BtnToggle = toggle;
    panel.ObjSign = Label(toggle.GetObject(), "ObjSign", Vec2{kCheckSide, kCheckSide} * 0.5f, "✓", 30, {kCheckSide, kCheckSide}).GetObject();
    const float captionWidth = adRow.x - kCheckSide - kCaptionGap;
    Label(ad, "Caption", {kCheckSide + kCaptionGap + captionWidth * 0.5f, kCheckSide * 0.5f}, "看视频双倍领取", 24, {captionWidth, kCheckSide})
        .SetAlignment(engine::TextAlignment::MiddleLeft);
    panel.ObjAD = ad;
    engine::Button& claim = Button(reward, "BtnReward", {270.f, 290.f}, "", {});
    panel.ObjNormalTxt = Label(claim.GetObject(), "ObjNormalTxt", kButtonMiddle, "领取", 26, kButtonSize).GetObject();
    panel.ObjADTxt = Label(claim.GetObject(), "ObjADTxt", kButtonMiddle, "双倍领取", 26, kButtonSize).GetObject();
    panel.BtnReward = claim;
    ui.equipBtn = Button(reward, "EquipBtn", {270.f, 210.f}, "装备", engine::Bind(qm, &game::QuestManager::EquipSkin)).GetObject();
    ui.equipBtn->SetActive(false);
    engine::Handle<SceneObject> rewardHandle = reward;
    Button(reward, "Close", {270.f, 130.f}, "关闭", [rewardHandle, listHandle] {
        if (rewardHandle) rewardHandle->SetActive(false);
        if (listHandle) listHandle->SetActive(false);
    });
    ui.rewardPanel = reward;

    screen.levelUpPanel = levelUp;
    screen.questPanel = list;
    screen.rewardPanel = reward;
    return screen;
}

} // namespace content
