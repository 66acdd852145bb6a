#include "content/scenes/UiKit.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::ui {

using engine::SceneObject;
using engine::Vec2;

namespace {

// An object's rectangle on the screen, from its lower-left corner. Outside any rectangle
// (a canvas without one) it is the whole screen.
engine::UiRect ScreenRect(const SceneObject& o) {
    const auto* rect = o.GetComponent<engine::RectTransform>();
    const engine::UiRect parent = o.Parent() ? ScreenRect(*o.Parent()) : engine::UiRect{{0.f, 0.f}, kScreen};
    if (!rect) return parent;
    return {parent.min + parent.size * rect->AnchorMin() + rect->AnchoredPosition() - rect->Size() * rect->Pivot(), rect->Size()};
}

} // namespace

SceneObject& CanvasRoot(engine::Engine& engine, const std::string& name, int sortOrder) {
    SceneObject& canvas = engine.CreateObject(name);
    canvas.AddComponent<engine::Canvas>().SetSortOrder(sortOrder);
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution(kScreen);
    // Any window shape shows the whole layout, centred: a wide window adds room at the sides.
    scaler.SetMatchMode(engine::ScreenMatchMode::Expand);
    // The canvas's own rectangle is the screen, so the nodes below measure from its corner.
    auto& rect = canvas.AddComponent<engine::RectTransform>();
    rect.SetAnchor({0.f, 0.f});
    rect.SetAnchoredPosition(kScreen * 0.5f);
    rect.SetSize(kScreen);
    return canvas;
}

SceneObject& Node(SceneObject& parent, const std::string& name, Vec2 center, Vec2 size) {
    SceneObject& o = parent.CreateChild(name);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSize(size);
    if (parent.GetComponent<engine::Canvas>()) {
        // Straight under a canvas: placed from its centre, so the layout stays centred on a
        // canvas larger than the layout.
        rect.SetAnchor({0.5f, 0.5f});
        rect.SetAnchoredPosition(center - kScreen * 0.5f);
    } else {
        rect.SetAnchor({0.f, 0.f});
        rect.SetAnchoredPosition(center - ScreenRect(parent).min);
    }
    return o;
}

SceneObject& Panel(SceneObject& parent, const std::string& name, glm::vec4 colour, bool shown, Vec2 center, Vec2 size) {
    SceneObject& o = Node(parent, name, center, size);
    o.AddComponent<engine::Image>().SetColor(colour);
    o.SetActive(shown);
    return o;
}

engine::Text& Label(SceneObject& parent, const std::string& name, Vec2 center, const std::string& text, int fontSize, Vec2 box) {
    auto& label = Node(parent, name, center, box).AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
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

} // namespace content::ui
