// IClientEventListener: what a component implements to hear events of the client event bus.
#pragma once

#include "game/foundation/ClientEventType.h"
#include "game/foundation/EventParam.h"

namespace game {

class IClientEventListener {
public:
    virtual ~IClientEventListener() = default;

    // Events
    // Called for every type the listener registered for; it tests type itself and ignores
    // the rest. param is never absent, only empty.
    virtual void OnClientEventHandler(ClientEventType type, const EventParams& param) = 0;
};

} // namespace game
