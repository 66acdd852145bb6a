// FirstIn: start-up's link to the channel SDK — its handlers in the bridge's slots, then the
// login and the opening splash ad, asked for once per process.
#pragma once

#include "engine/core/Component.h"
#include "game/foundation/IClientEventListener.h"
#include "game/foundation/ScopedClientEventSubscription.h"

namespace game {

class FirstIn : public engine::Component, public IClientEventListener {
public:
    // Events: Skip loads the active scene again.
    void OnClientEventHandler(ClientEventType type, const EventParams& param) override;

    // Hooks
    void Awake() override;

private:
    static void InstallHandlers();
    ScopedClientEventSubscription subscription;
};

} // namespace game
