/*
 * Builds the notice screens as trees of objects, each run by a game component. A builder makes a
 * canvas with a CanvasGroup, hangs named children under it and then adds that component. Two
 * layouts are in use: most canvases place their parts by position on the 540x960 grid, while the
 * coin offer and the tip use offsets from the middle, in reference pixels. AddNoticePanels makes a
 * fresh set on each call and returns handles to it; BuildProcessCanvases first looks among the
 * surviving objects and builds nothing if the banner is already there.
 */
#include "content/scenes/NoticeCanvases.h"

#include <string>

#include "content/scenes/IdentityForm.h"
#include "content/scenes/UiKit.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/platform/DocumentPanel.h"
#include "game/platform/EmailButton.h"
#include "game/platform/PrivacyPolicyButton.h"
#include "game/platform/UiCanvas_Banner.h"
#include "game/platform/UiCanvas_CodeNotEnough.h"
#include "game/platform/UiCanvas_EmailPanel.h"
#include "game/platform/UiCanvas_Inters.h"
#include "game/platform/UiCanvas_PrivacyPolicy.h"
#include "game/platform/UiCanvas_RewardVideo.h"
#include "game/platform/UiCanvas_SettingPanel.h"
#include "game/platform/UiCanvas_Tip.h"
#include "game/platform/UiCanvas_UserAgreement.h"
#include "game/platform/UserAgreementButton.h"
#include "game/progression/ScrollerManager.h"

namespace content {

using engine::SceneObject;
using engine::Vec2;
using namespace content::ui;

namespace {

// Stacking: the banner lies under the scenes' own screens, so it never hides their controls;
// the panels cover them, the full-screen ads and the tip cover everything.
constexpr int kBannerOrder = -10;
// The two documents take this order plus one, because their buttons sit in the settings panel and
// the page has to lie above it; 51 is still below the ads at 100.
constexpr int kPanelOrder = 50;
// Shared by the two full-screen ads and the coin offer; the tip's 110 keeps it readable over them.
constexpr int kAdOrder = 100;
constexpr int kTipOrder = 110;

constexpr glm::vec4 kDim{0.f, 0.f, 0.f, 0.65f};
constexpr glm::vec4 kWindow{0.16f, 0.2f, 0.34f, 1.f};
constexpr glm::vec4 kPaper{0.97f, 0.96f, 0.92f, 1.f};          // the documents' page
constexpr glm::vec4 kPaperInk{0.14f, 0.14f, 0.16f, 1.f};
constexpr glm::vec4 kAdBack{0.92f, 0.92f, 0.95f, 1.f};         // the simulated ads: plain and grey,
constexpr glm::vec4 kAdInk{0.2f, 0.2f, 0.25f, 1.f};            // so nobody takes them for real ones
constexpr glm::vec4 kAdNote{0.75f, 0.2f, 0.15f, 1.f};

// The documents' own heights assume this size: 20 pixels a line on a 540-wide phone.
constexpr int kDocumentFontSize = 27;      // reference pixels per line
constexpr float kDocumentMargin = 16.f;    // reference pixels between the page's edges and the text
// Grid steps: the page holds the documents' text width with the margin at each side.
constexpr float kDocumentPage = (game::DocumentPanel::kTextWidth + 2.f * kDocumentMargin) / kPixelsPerStep;

// A canvas with the group its component fades, laid out for the portrait screen.
SceneObject& NoticeCanvas(engine::Engine& engine, const std::string& name, int order) {
    SceneObject& canvas = CanvasRoot(engine, name, order);
    canvas.AddComponent<engine::CanvasGroup>();
    return canvas;
}

// Recolours a kit label after it is made, since the pale ad boards need dark ink.
engine::Text& Paragraph(SceneObject& parent, const std::string& name, Vec2 center, Vec2 box, const std::string& text,
                        int size, glm::vec4 ink) {
    engine::Text& label = Label(parent, name, center, text, size, box);
    label.SetColor(ink);
    return label;
}

// Privacy policy and user agreement: a page whose text scrolls under a title, a close button below.
void BuildDocument(SceneObject& canvas, const std::string& title, const std::string& contentName,
                   const std::string& closeName) {
    // Title, page and close button are children of the dim layer, beside the window and not inside
    // it. Vertically the window spans 30 to 930, the page 110 to 850 and the button 30 to 90, so a
    // taller page would run into the button or the title.
    SceneObject& dim = Panel(canvas, "Panel", kDim, true);
    Panel(dim, "Window", kWindow, true, {270.f, 480.f}, {kDocumentPage + 40.f, 900.f});
    Label(dim, "Title", {270.f, 890.f}, title, 32, {400.f, 50.f});
    SceneObject& view = Panel(dim, "Scroll", kPaper, true, {270.f, 480.f}, {kDocumentPage, 740.f});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    view.AddComponent<game::ScrollerManager>();   // each opening starts at the document's top
    // The scrolling area hangs from the view's top and stretches with its width; the panel sizes it.
    SceneObject& area = view.CreateChild("Content");
    auto& areaRect = area.AddComponent<engine::RectTransform>();
    areaRect.SetAnchors({0.f, 1.f}, {1.f, 1.f});
    areaRect.SetPivot({0.5f, 1.f});
    // With the anchors stretched sideways, a width of 0 means exactly as wide as the view. The
    // height starts equal to the view's 740 steps, so there is nothing to scroll until the area is
    // made taller.
    areaRect.SetSize(0.f, Pixels(740.f));
    scroll.SetContent(&areaRect);
    SceneObject& text = area.CreateChild(contentName);
    auto& textRect = text.AddComponent<engine::RectTransform>();
    textRect.SetAnchor({0.5f, 1.f});
    textRect.SetPivot({0.5f, 1.f});
    textRect.SetAnchoredPosition({0.f, -kDocumentMargin});
    // The text width is already in reference pixels and so skips Pixels, unlike the height in grid
    // steps. Width, font size and wrapping together decide how many lines a document takes;
    // changing one of them makes the documents' own heights wrong.
    textRect.SetSize(game::DocumentPanel::kTextWidth, Pixels(740.f));
    auto& label = text.AddComponent<engine::Text>();
    label.SetFontSize(kDocumentFontSize);
    label.SetColor(kPaperInk);
    label.SetAlignment(engine::TextAlignment::UpperLeft);
    label.SetWraps(true);
    // No click action is passed here; the button is known by the name the caller gives.
    Button(dim, closeName, {270.f, 60.f}, "关闭", nullptr, {200.f, 60.f});
}

// A simulated ad: a canvas whose close button sits at Panel/AD/Close, as the ad canvases look for it.
struct AdScreen {
    // Plain pointers that own nothing; the builders use them only while they fill the canvas.
    SceneObject* canvas;
    SceneObject* ad;
};
AdScreen AdCanvasRoot(engine::Engine& engine, const std::string& name, int order, Vec2 center, Vec2 size, bool dimmed) {
    SceneObject& canvas = NoticeCanvas(engine, name, order);
    // Both forms keep the Panel/AD path. The undimmed panel is a bare node just as large as the
    // ad, so a banner leaves the rest of the screen undarkened.
    SceneObject& panel = dimmed ? Panel(canvas, "Panel", kDim, true) : Node(canvas, "Panel", center, size);
    SceneObject& ad = Panel(panel, "AD", kAdBack, true, center, size);
    return {&canvas, &ad};
}

// The strip is 72 steps high and centred at 36, so it rests on the screen's bottom edge. The texts
// reach from 30 to 470 across and the close button from 488 to 532, which keeps a long line off
// the button.
void BuildBanner(engine::Engine& engine) {
    const AdScreen s = AdCanvasRoot(engine, "UiCanvas_Banner", kBannerOrder, {270.f, 36.f}, {540.f, 72.f}, false);
    Paragraph(*s.ad, "Title", {250.f, 46.f}, {440.f, 30.f}, "模拟横幅广告", 22, kAdInk);
    Paragraph(*s.ad, "Note", {250.f, 18.f}, {440.f, 24.f}, "桌面版没有真实广告，这里代替渠道的横幅广告", 15, kAdNote);
    Button(*s.ad, "Close", {510.f, 36.f}, "×", nullptr, {44.f, 44.f});
    s.canvas->AddComponent<game::UiCanvas_Banner>();
}

// Returns the canvas so that the caller can add the component for its kind of ad. The board spans
// 200 to 760 vertically, and the texts and button are placed on the screen's grid, not from the
// board's corner: the button at 280 is 80 steps above the board's lower edge.
SceneObject& BuildFullScreenAd(engine::Engine& engine, const std::string& name, const std::string& title,
                       const std::string& note, const std::string& closeCaption) {
    const AdScreen s = AdCanvasRoot(engine, name, kAdOrder, {270.f, 480.f}, {460.f, 560.f}, true);
    Paragraph(*s.ad, "Title", {270.f, 700.f}, {420.f, 50.f}, title, 34, kAdInk);
    Paragraph(*s.ad, "Tag", {270.f, 640.f}, {420.f, 36.f}, "（广告占位，不是真实广告）", 22, kAdNote);
    Paragraph(*s.ad, "Note", {270.f, 500.f}, {420.f, 160.f}, note, 22, kAdInk);
    Button(*s.ad, "Close", {270.f, 280.f}, closeCaption, nullptr, {280.f, 64.f});
    return *s.canvas;
}

// The offer and the tip size themselves for 720x1280 (or 1280x720) when shown, so their
// contents hang from the middle of the screen.
SceneObject& Centred(SceneObject& parent, const std::string& name, Vec2 offset, Vec2 size, glm::vec4 colour) {
    // Offsets count from the parent's middle, with positive y upwards, and sizes are reference
    // pixels as they stand; passing them through Pixels would scale them a second time.
    SceneObject& o = parent.CreateChild(name);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetAnchor({0.5f, 0.5f});
    rect.SetAnchoredPosition(offset);
    rect.SetSize(size);
    o.AddComponent<engine::Image>().SetColor(colour);
    return o;
}

engine::Text& CentredText(SceneObject& parent, const std::string& name, Vec2 offset, Vec2 size, const std::string& text,
                          int fontSize, glm::vec4 ink) {
    SceneObject& o = parent.CreateChild(name);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetAnchor({0.5f, 0.5f});
    rect.SetAnchoredPosition(offset);
    rect.SetSize(size);
    auto& label = o.AddComponent<engine::Text>(text);
    label.SetFontSize(fontSize);
    label.SetColor(ink);
    label.SetAlignment(engine::TextAlignment::MiddleCenter);
    return label;
}

// The face and the caption share one size, so the caption is centred over the whole button. No
// listener is added; the caller hands the returned button to the component that needs it.
engine::Button& CentredButton(SceneObject& parent, const std::string& name, Vec2 offset, Vec2 size, const std::string& caption) {
    SceneObject& o = Centred(parent, name, offset, size, kButtonFace);
    CentredText(o, "Caption", {0.f, 0.f}, size, caption, 30, kButtonInk);
    return o.AddComponent<engine::Button>();
}

// Starts with the portrait reference size. The scaler is handed on to the canvas's component,
// which needs it to switch between the two shapes, so the contents must fit a height of 720 as
// well as 1280.
SceneObject& ScaledCanvas(engine::Engine& engine, const std::string& name, int order) {
    SceneObject& canvas = engine.CreateObject(name);
    canvas.AddComponent<engine::Canvas>().SetSortOrder(order);
    canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution({720.f, 1280.f});
    canvas.AddComponent<engine::CanvasGroup>();
    auto& rect = canvas.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect.SetSize(0.f, 0.f);
    return canvas;
}

void BuildCoinOffer(engine::Engine& engine) {
    SceneObject& canvas = ScaledCanvas(engine, "UiCanvas_CodeNotEnough", kAdOrder);
    Layer(canvas, "Dim").AddComponent<engine::Image>().SetColor(kDim);
    SceneObject& panel = Centred(canvas, "Panel", {0.f, 0.f}, {560.f, 480.f}, kWindow);
    CentredText(panel, "Title", {0.f, 150.f}, {500.f, 60.f}, "金币不足", 40, kInk);
    CentredText(panel, "Text", {0.f, 60.f}, {500.f, 60.f}, "看一段视频，领取金币", 28, kInk);
    engine::Button& ad = CentredButton(panel, "AdBtn", {0.f, -50.f}, {360.f, 80.f}, "观看视频");
    engine::Button& close = CentredButton(panel, "CloseBtn", {0.f, -160.f}, {360.f, 80.f}, "关闭");
    auto& offer = canvas.AddComponent<game::UiCanvas_CodeNotEnough>();
    // This component is given its buttons and scaler directly through its fields, so these must be
    // set again if the buttons are ever rebuilt.
    offer.AdBtn = ad;
    offer.CloseBtn = close;
    offer.canvasScaler = canvas.GetComponent<engine::CanvasScaler>();
}

void BuildTip(engine::Engine& engine) {
    SceneObject& canvas = ScaledCanvas(engine, "UiCanvas_Tip", kTipOrder);
    // The box reaches from 255 to 345 below the middle, which still fits the 360 available there
    // when the reference height is 720. Moving it much lower would cut it off in landscape.
    SceneObject& box = Centred(canvas, "Panel", {0.f, -300.f}, {600.f, 90.f}, {0.f, 0.f, 0.f, 0.75f});
    box.GetComponent<engine::Image>()->SetRaycastTarget(false);   // a passing note stands in nobody's way
    engine::Text& text = CentredText(box, "TxtTip", {0.f, 0.f}, {580.f, 80.f}, "", 30, kInk);
    auto& tip = canvas.AddComponent<game::UiCanvas_Tip>();
    tip.txtTip = text;
    tip.canvasScaler = canvas.GetComponent<engine::CanvasScaler>();
}

} // namespace

// Each call builds another set, so call it once per scene. No canvas is deactivated here; showing
// and hiding are left to the components and their groups.
NoticePanels AddNoticePanels(engine::Engine& engine) {
    engine::Engine::BuildBatch batch(engine);
    NoticePanels panels;

    SceneObject& email = NoticeCanvas(engine, "UiCanvas_EmailPanel", kPanelOrder);
    SceneObject& emailDim = Panel(email, "Panel", kDim, true);
    Panel(emailDim, "Window", kWindow, true, {270.f, 480.f}, {460.f, 400.f});
    Label(emailDim, "Title", {270.f, 630.f}, "联系我们", 32);
    Label(emailDim, "Address", {270.f, 540.f}, "客服邮箱：support@gallop.example", 22, {420.f, 40.f});
    Label(emailDim, "Hours", {270.f, 490.f}, "工作日 10:00–18:00 回复", 22, {420.f, 40.f});
    Button(emailDim, "Btn_Close_UserPanel", {270.f, 360.f}, "关闭", nullptr, {200.f, 60.f});
    email.AddComponent<game::UiCanvas_EmailPanel>();
    panels.emailPanel = email;

    SceneObject& setting = NoticeCanvas(engine, "UiCanvas_SettingPanel", kPanelOrder);
    SceneObject& settingDim = Panel(setting, "Panel", kDim, true);
    // The window spans 160 to 800 vertically. The title sits at 750 and the highest button ends at
    // 530, which leaves the band from 560 to 700 free for the menu's own controls; keep new rows
    // out of it.
    SceneObject& window = Panel(settingDim, "Window", kWindow, true, {270.f, 480.f}, {460.f, 640.f});
    Label(window, "Title", {270.f, 750.f}, "设置", 34);
    // The component that answers the click sits on the button's own object, so no action is passed
    // to the kit.
    Button(window, "PrivacyPolicyButton", {270.f, 500.f}, "隐私政策", nullptr, {300.f, 60.f})
        .GetObject().AddComponent<game::PrivacyPolicyButton>();
    Button(window, "UserAgreementButton", {270.f, 420.f}, "用户协议", nullptr, {300.f, 60.f})
        .GetObject().AddComponent<game::UserAgreementButton>();
    Button(window, "EmailButton", {270.f, 340.f}, "联系我们", nullptr, {300.f, 60.f})
        .GetObject().AddComponent<game::EmailButton>();
    Button(window, "CloseButton_SettingPanel", {270.f, 220.f}, "关闭", nullptr, {200.f, 60.f});
    setting.AddComponent<game::UiCanvas_SettingPanel>();
    panels.settingPanel = setting;
    panels.settingWindow = window;
    (void)AddIdentityForm(window);   // only on the channels that ask for a real-name check

    SceneObject& privacy = NoticeCanvas(engine, "UiCanvas_PrivacyPolicy", kPanelOrder + 1);
    BuildDocument(privacy, "隐私政策", "UserContent_PrivacyPolicy", "CloseButton_PrivacyPolicy");
    privacy.AddComponent<game::UiCanvas_PrivacyPolicy>();
    panels.privacyPolicy = privacy;

    SceneObject& agreement = NoticeCanvas(engine, "UiCanvas_UserAgreement", kPanelOrder + 1);
    BuildDocument(agreement, "用户协议", "UserContent_UserAgreement", "CloseButton_UserAgreement");
    agreement.AddComponent<game::UiCanvas_UserAgreement>();
    panels.userAgreement = agreement;
    return panels;
}

void BuildProcessCanvases(engine::Engine& engine) {
    // They live among the surviving objects once awake; finding one there means they exist.
    for (const auto& root : engine.SurvivingObjects().Roots())
        if (root->GetComponent<game::UiCanvas_Banner>()) return;
    // Opened only after the check, so a repeated call leaves without starting a batch. The banner
    // stands for all five canvases in that check: it must stay a root object and be built together
    // with the others.
    engine::Engine::BuildBatch batch(engine);
    BuildBanner(engine);
    BuildFullScreenAd(engine, "UiCanvas_Inters", "模拟插屏广告",
                      "这里本应显示渠道的插屏广告。\n桌面版不接入广告，\n只用这个画面代替。", "关闭")
        .AddComponent<game::UiCanvas_Inters>();
    BuildFullScreenAd(engine, "UiCanvas_RewardVideo", "模拟激励视频",
                      "桌面版不播放真实视频。\n关闭本画面即视为视频已看完，\n奖励照常发放。", "关闭并领取奖励")
        .AddComponent<game::UiCanvas_RewardVideo>();
    BuildCoinOffer(engine);
    BuildTip(engine);
}

} // namespace content
