// IdentityForm: the identity-number form of the settings panel, on the channels that ask for a real-name check.
#pragma once

#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

namespace game {
class IdCard;
}

namespace content {

// On the XiaoMi, Oppo and Vivo builds: a "实名认证" button low in the settings window that opens
// the form (the typed number, the verdict, confirm and close). Elsewhere nothing is added and
// the handle is empty.
engine::Handle<game::IdCard> AddIdentityForm(engine::SceneObject& settingWindow);

} // namespace content
