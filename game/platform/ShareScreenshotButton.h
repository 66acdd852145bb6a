// ShareScreenshotButton: the results board's share button — the next drawn frame under the vignette, shared or saved.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/device/Texture2D.h"
#include "engine/ui/Text.h"

namespace game {

// On Android the picture goes to the share sheet; elsewhere it is saved where a share would
// put it and the label says where.
class ShareScreenshotButton : public engine::Component {
public:
    engine::Handle<engine::Text> notice;   // set in the scene: where the saved picture is, or that it failed

    void OnClick();   // bound to the button

private:
    void Share(const engine::Texture2D& frame);
};

} // namespace game
