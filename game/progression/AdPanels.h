// AdPanels: the menu and race panels whose only job is to ask the ad facade for ads when they
// appear — a banner or a large native ad, then an interstitial. The facade decides whether
// anything is shown.
#pragma once

#include "engine/core/Component.h"

namespace game {

// What a panel asks for first when it is enabled; an interstitial always follows.
enum class PanelAd { Banner, BigNative };

class AdPanel : public engine::Component {
public:
    explicit AdPanel(PanelAd first) : first(first) {}

    // Hooks
    void OnEnable() override;

private:
    PanelAd first;
};

// Banner first
struct ModePanel final : AdPanel { ModePanel() : AdPanel(PanelAd::Banner) {} };
struct SettingPanel final : AdPanel { SettingPanel() : AdPanel(PanelAd::Banner) {} };
struct StorePanel final : AdPanel { StorePanel() : AdPanel(PanelAd::Banner) {} };
struct FreeModeSats final : AdPanel { FreeModeSats() : AdPanel(PanelAd::Banner) {} };

// Large native ad first
struct ModeUnlockPanel final : AdPanel { ModeUnlockPanel() : AdPanel(PanelAd::BigNative) {} };
struct PausPanel final : AdPanel { PausPanel() : AdPanel(PanelAd::BigNative) {} };
struct StatPanel final : AdPanel { StatPanel() : AdPanel(PanelAd::BigNative) {} };
struct StoreHomePanel final : AdPanel { StoreHomePanel() : AdPanel(PanelAd::BigNative) {} };
struct InstructionPanel final : AdPanel { InstructionPanel() : AdPanel(PanelAd::BigNative) {} };
struct RewardPanel1 final : AdPanel { RewardPanel1() : AdPanel(PanelAd::BigNative) {} };

} // namespace game
