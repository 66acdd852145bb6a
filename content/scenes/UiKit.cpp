#include "content/scenes/UiKit.h"

#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/UIAnimationsManager.h"

namespace content::ui {

using engine::SceneObject;
using engine::Vec2;

namespace {

// An object's rectangle on the reference screen, in its pixels from the lower-left corner.
// Outside any rectangle (a canvas without one) it is the whole screen; a canvas is the screen
// whatever its window, as are the panels stretched over it.
engine::UiRect ScreenRect(const SceneObject& o) {
    const auto* rect = o.GetComponent<engine::RectTransform>();
    const bool top = !o.Parent() || o.GetComponent<engine::Canvas>();
    if (!rect || top) return top ? engine::UiRect{{0.f, 0.f}, kReference} : ScreenRect(*o.Parent());
    return rect->RectIn(ScreenRect(*o.Parent()));
}

} // namespace

SceneObject& CanvasRoot(engine::Engine& engine, const std::string& name, int sortOrder) {
    SceneObject& canvas = engine.CreateObject(name);
    canvas.AddComponent<engine::Canvas>().SetSortOrder(sortOrder);
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution(kReference);
    // Any window shape shows the whole layout, centred: a wide window adds room at the sides.
    scaler.SetMatchMode(engine::ScreenMatchMode::Expand);
    // The canvas's own rectangle is the screen, so the nodes below measure from its middle.
    auto& rect = canvas.AddComponent<engine::RectTransform>();
    rect.SetAnchor({0.f, 0.f});
    rect.SetAnchoredPosition(kReference * 0.5f);
    rect.SetSize(kReference);
    return canvas;
}

SceneObject& Node(SceneObject& parent, const std::string& name, Vec2 center, Vec2 size) {
    SceneObject& o = parent.CreateChild(name);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSize(Pixels(size));
    // Placed from the parent's centre, so the layout stays centred in a canvas (or a panel
    // stretched over one) that a wide or square window makes larger than the layout.
    rect.SetAnchor({0.5f, 0.5f});
    rect.SetAnchoredPosition(Pixels(center) - ScreenRect(parent).Center());
    return o;
}

SceneObject& Layer(SceneObject& parent, const std::string& name) {
    SceneObject& o = parent.CreateChild(name);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect.SetSize(0.f, 0.f);
    return o;
}

SceneObject& Panel(SceneObject& parent, const std::string& name, glm::vec4 colour, bool shown, Vec2 center, Vec2 size) {
    // A screen-filling panel covers the whole window, whatever its shape.
    SceneObject& o = center == kScreen * 0.5f && size == kScreen ? Layer(parent, name) : Node(parent, name, center, size);
    o.AddComponent<engine::Image>().SetColor(colour);
    o.SetActive(shown);
    return o;
}

void PinToEdges(SceneObject& node) {
    auto& rect = *node.GetComponent<engine::RectTransform>();
    const engine::UiRect parent = ScreenRect(*node.Parent());
    const Vec2 center = ScreenRect(node).Center();
    // Thirds of the layout: what lies in an outer third keeps its distance from that edge.
    Vec2 anchor{0.5f};
    for (int axis = 0; axis < 2; ++axis) {
        const float share = (center[axis] - parent.min[axis]) / parent.size[axis];
        anchor[axis] = share < 1.f / 3.f ? 0.f : share > 2.f / 3.f ? 1.f : 0.5f;
    }
    rect.SetAnchor(anchor);
    rect.SetAnchoredPosition(center - (parent.min + parent.size * anchor));
}

engine::Text& Label(SceneObject& parent, const std::string& name, Vec2 center, const std::string& text, int fontSize, Vec2 box) {
    auto& label = Node(parent, name, center, box).AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(FontPixels(fontSize));
    label.SetColor(kInk);
    label.SetAlignment(engine::TextAlignment::MiddleCenter);
    return label;
}

engine::Button& Button(SceneObject& parent, const std::string& name, Vec2 center, const std::string& caption,
                       std::function<void()> onClick, Vec2 size, glm::vec4 face, int fontSize) {
    SceneObject& o = Node(parent, name, center, size);
    o.AddComponent<engine::Image>().SetColor(face);
    auto& button = o.AddComponent<engine::Button>();
    if (onClick) button.AddListener(std::move(onClick));
    if (!caption.empty()) Label(o, "Caption", center, caption, fontSize, size).SetColor(kButtonInk);
    return button;
}

engine::Image& Swatch(SceneObject& parent, const std::string& name, Vec2 center, Vec2 size, glm::vec4 colour) {
    auto& image = Node(parent, name, center, size).AddComponent<engine::Image>();
    image.SetColor(colour);
    return image;
}

SceneObject& LoadingScreen(SceneObject& canvas, const std::string& name) {
    constexpr glm::vec4 kBackdrop{0.05f, 0.06f, 0.1f, 1.f};
    constexpr glm::vec4 kDot{1.f, 0.84f, 0.f, 1.f};   // the coin's gold
    constexpr int kDots = 5;
    constexpr float kDotStep = 40.f;                  // grid steps from one dot to the next
    SceneObject& screen = Panel(canvas, name, kBackdrop);
    SceneObject& dots = Node(screen, "Dots", {270.f, 460.f}, {240.f, 40.f});
    for (int i = 0; i < kDots; ++i)
        Swatch(dots, "Dot" + std::to_string(i), {190.f + kDotStep * static_cast<float>(i), 460.f}, {24.f, 24.f}, kDot)
            .GetObject().SetActive(false);
    Label(screen, "Text", {270.f, 540.f}, "加载中", 32);
    return screen;
}

std::shared_ptr<const engine::Sprite> CoinSprite() {
    // The picture carries its own gold; the sprite's colour is what the picture is painted in.
    static const auto coin = std::make_shared<const engine::Sprite>(engine::Sprite{"Coin", {1.f, 0.84f, 0.f, 1.f}});
    return coin;
}

engine::Image& CoinMark(SceneObject& parent, const std::string& name, Vec2 center, float side) {
    engine::Image& image = Swatch(parent, name, center, {side, side}, glm::vec4{1.f});
    image.SetSprite(CoinSprite());
    return image;
}

void PopIn(SceneObject& panel, const std::vector<SceneObject*>& items, float each, float gap) {
    auto& pop = panel.AddComponent<game::UIAnimationsManager>();
    pop.scaleTime = each;
    pop.nextScaleDelay = gap;
    pop.scaleType = game::UIAnimationsManager::ScaleType::easeOutBack;
    for (SceneObject* item : items) pop.scaleAbleItems.emplace_back(item);
}

void PopInParts(SceneObject& panel, float each, float gap) {
    std::vector<SceneObject*> parts;
    for (const auto& part : panel.Children()) parts.push_back(part.get());
    PopIn(panel, parts, each, gap);
}

} // namespace content::ui
