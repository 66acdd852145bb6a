// BtnSetting: the menu's settings button; events can hide and show it.
#pragma once

#include "game/foundation/IClientEventListener.h"
#include "game/foundation/ScopedClientEventSubscription.h"
#include "game/platform/ClickButton.h"

namespace game {

class BtnSetting : public ClickButton, public IClientEventListener {
public:
    void OnClickBtn();

    // Events: ShowSettingBtn shows the button, HidenSetingBtn hides it; it keeps listening while hidden.
    void OnClientEventHandler(ClientEventType type, const EventParams& param) override;

    // Hooks
    void Start() override;

protected:
    void OnClicked() override { OnClickBtn(); }
    [[nodiscard]] std::string_view ComponentName() const override { return "BtnSetting"; }

private:
    ScopedClientEventSubscription subscription;
};

} // namespace game
