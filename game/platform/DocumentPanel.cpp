#include "game/platform/DocumentPanel.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void DocumentPanel::Fill() {
    engine::SceneObject* content = GetEngine().Find(ContentName());
    auto* text = content ? content->GetComponent<engine::Text>() : nullptr;
    auto* rect = content ? content->GetComponent<engine::RectTransform>() : nullptr;
    if (!text || !rect) return Missing(ContentName());
    text->SetText(Content());
    const auto height = static_cast<float>(Height());
    rect->SetSize(kTextWidth, height);
    // The scrolling area stretches with its container and is as tall as the text.
    auto* area = content->Parent() ? content->Parent()->GetComponent<engine::RectTransform>() : nullptr;
    if (!area) return Missing(std::string(ContentName()) + "/..");
    area->SetSize(0.f, height);
}

} // namespace game
