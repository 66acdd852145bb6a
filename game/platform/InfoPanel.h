// InfoPanel: an information panel of a menu scene (contact, settings, the legal documents). It
// lives with its scene and looks its controls up by object name each time it is shown.
#pragma once

#include <string_view>

#include "game/platform/UiCanvas.h"

namespace game {

class InfoPanel : public UiCanvas {
public:
    // Showing: logs, lets the member fill itself, binds the close button found by name.
    void show();

    // Events
    void OnClientEventHandler(ClientEventType type, const EventParams& param) override;

    // Hooks
    void Awake() override { WakeHidden({OpensOn()}, false); }
    void OnEnable() override { show(); }
    // The binding goes with the opening: a panel opened many times still closes once per press.
    void OnDisable() override { UnbindClose(); }

protected:
    [[nodiscard]] virtual ClientEventType OpensOn() const = 0;
    [[nodiscard]] virtual std::string_view CloseButtonName() const = 0;
    virtual void Fill() {}
};

} // namespace game
