// ScrollRect: a view that scrolls its content; the position is kept normalised so the game
// can jump to an entry without knowing pixel sizes. The host moves the content to match.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Component {
public:
    // Content
    [[nodiscard]] RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* value) { content = value; }

    // Position: 1 shows the top of the content, 0 its bottom.
    [[nodiscard]] float VerticalNormalizedPosition() const { return verticalPosition; }
    void SetVerticalNormalizedPosition(float value);   // clamped to 0..1
    [[nodiscard]] bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }

private:
    Handle<RectTransform> content;
    float verticalPosition = 1.f;   // 0 bottom .. 1 top
    bool vertical = true;           // false: the view does not scroll up and down
};

} // namespace engine
