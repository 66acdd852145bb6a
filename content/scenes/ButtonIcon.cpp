#include "content/scenes/ButtonIcon.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::ui {

namespace {

constexpr float kIconShare = 0.64f;   // of the button's height, the picture's side
constexpr float kPadShare = 0.14f;    // of the button's height, from the left end to the picture and between it and the words

} // namespace

engine::Image& AddButtonIcon(engine::Button& button, std::shared_ptr<const engine::Sprite> sprite, const std::string& name,
                             CaptionPlace place) {
    engine::SceneObject& face = button.GetObject();
    const engine::Vec2 size = face.GetComponent<engine::RectTransform>()->Size();
    const float pad = size.y * kPadShare;
    const float side = std::min(size.y * kIconShare, size.x * 0.4f);
    const float left = -size.x * 0.5f;

    engine::SceneObject& icon = face.CreateChild(name);
    auto& rect = icon.AddComponent<engine::RectTransform>();
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchor({0.5f, 0.5f});
    rect.SetSize(side, side);
    rect.SetAnchoredPosition({left + pad + side * 0.5f, 0.f});
    auto& image = icon.AddComponent<engine::Image>();
    image.SetSprite(std::move(sprite));
    // A click on the picture is the button's.
    image.SetRaycastTarget(false);

    // A caption still as wide as its button has not made room yet.
    engine::SceneObject* caption = face.FindChild("Caption");
    auto* words = caption ? caption->GetComponent<engine::RectTransform>() : nullptr;
    if (place == CaptionPlace::Beside && words && words->Size().x >= size.x - 0.5f) {
        const float from = left + pad + side + pad * 0.5f, to = size.x * 0.5f - pad * 0.5f;
        words->SetSize(to - from, words->Size().y);
        words->SetAnchoredPosition({(from + to) * 0.5f, words->AnchoredPosition().y});
    }
    return image;
}

std::shared_ptr<const engine::Sprite> PaintedSprite(const std::string& name) {
    return std::make_shared<const engine::Sprite>(engine::Sprite{name, {1.f, 1.f, 1.f, 1.f}});
}

} // namespace content::ui
