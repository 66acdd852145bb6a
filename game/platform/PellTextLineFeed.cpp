/*
 * Rewrites its own label once at start, replacing each typed backslash-n pair with a real line
 * break; an object without a label is left alone.
 */
#include "game/platform/PellTextLineFeed.h"

#include <string>

#include "engine/core/SceneObject.h"

namespace game {

void PellTextLineFeed::Start() {
    engine::Text* label = GetObject().GetComponent<engine::Text>();
    if (!label) return;
    myText = *label;
    const std::string& typed = label->GetText();
    std::string text;
    text.reserve(typed.size());
    for (size_t i = 0; i < typed.size(); ++i) {
        // The bound check keeps a backslash at the very end as it is. The four characters a,
        // backslash, n, b become three: a, line break, b.
        if (typed[i] == '\\' && i + 1 < typed.size() && typed[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += typed[i];
        }
    }
    label->SetText(std::move(text));
}

} // namespace game
