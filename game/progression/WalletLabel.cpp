#include "game/progression/WalletLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/foundation/Strings.h"

namespace game {

namespace {

// Fast at first and settling on the figure, as a till counts; never past 1.
float CountShare(float t) {
    const float u = 1.f - std::clamp(t, 0.f, 1.f);
    return 1.f - u * u;
}

} // namespace

// A label hidden while the wallet moved catches up as soon as it shows again, without counting.
void WalletLabel::OnEnable() { shown.reset(); }

void WalletLabel::LateUpdate() {
    auto* label = GetObject().GetComponent<engine::Text>();
    if (!label) return;
    const std::int32_t wallet = GetEngine().Store().GetInt(Strings::totalCoins, 0);
    if (!shown) {
        target = wallet;
        Write(*label, wallet);
        return;
    }
    // The menu's own handlers write a gain straight on: that figure is the wallet, and it still counts up.
    const bool foreign = label->GetText() != written;
    if (foreign && !(wallet > *shown && label->GetText() == std::to_string(wallet))) {
        // Another hand counts on this label: its figure stands, and this one waits for the next change.
        written = label->GetText();
        shown = from = target = wallet;
        return;
    }
    Follow(wallet);
    if (*shown == target) return;
    counted += GetEngine().Time().UnscaledDeltaTime();
    const auto span = static_cast<std::int64_t>(target) - from;
    const auto figure = static_cast<std::int32_t>(from + std::llround(static_cast<double>(span) * CountShare(counted / kCountSeconds)));
    // The share never passes 1, so neither does the figure pass the wallet it counts to.
    Write(*label, counted >= kCountSeconds ? target : std::min(figure, target));
}

void WalletLabel::Follow(std::int32_t wallet) {
    if (wallet == target) return;
    // Coins spent show at once: the label never shows more than the wallet holds.
    from = wallet > *shown ? *shown : wallet;
    target = wallet;
    counted = 0.f;
}

void WalletLabel::Write(engine::Text& label, std::int32_t figure) {
    if (shown == figure && label.GetText() == written) return;
    written = std::to_string(figure);
    label.SetText(written);
    shown = figure;
}

} // namespace game
