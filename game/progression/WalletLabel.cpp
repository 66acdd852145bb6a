#include "game/progression/WalletLabel.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/foundation/Strings.h"

namespace game {

// A label hidden while the wallet moved catches up as soon as it shows again.
void WalletLabel::OnEnable() { shown.reset(); }

void WalletLabel::LateUpdate() {
    const std::int32_t wallet = GetEngine().Store().GetInt(Strings::totalCoins, 0);
    if (shown == wallet) return;
    auto* label = GetObject().GetComponent<engine::Text>();
    if (!label) return;
    label->SetText(std::to_string(wallet));
    shown = wallet;
}

} // namespace game
