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

// The bottom-left corner of an object's rectangle on the screen.
Vec2 ScreenMin(const SceneObject& o) {
    const auto* rect = o.GetComponent<engine::RectTransform>();
    if (!rect) return o.Parent() ? ScreenMin(*o.Parent()) : Vec2{0.f, 0.f};
    const Vec2 parentMin = o.Parent() ? ScreenMin(*o.Parent()) : Vec2{0.f, 0.f};
    return parentMin + rect->AnchoredPosition() - rect->Size() * 0.5f;
}

} // namespace

SceneObject& CanvasRoot(engine::Engine& engine, const std::string& name, int sortOrder) {
    SceneObject& canvas = engine.CreateObject(name);
    canvas.AddComponent<engine::Canvas>().SetSortOrder(sortOrder);
    canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution(kScreen);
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
    rect.SetAnchor({0.f, 0.f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(center - ScreenMin(parent));
    rect.SetSize(size);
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
