// ScopedClientEventSubscription: a listener's registrations on the client event bus that
// unregister themselves, so a Register can never outlive its Unregister.
#pragma once

#include <initializer_list>
#include <vector>

#include "game/foundation/ClientEventType.h"
#include "game/foundation/IClientEventListener.h"

namespace game {

class ScopedClientEventSubscription {
public:
    ScopedClientEventSubscription() = default;
    ~ScopedClientEventSubscription() { Reset(); }
    ScopedClientEventSubscription(const ScopedClientEventSubscription&) = delete;
    ScopedClientEventSubscription& operator=(const ScopedClientEventSubscription&) = delete;

    // Subscribing
    // Registers listener for each type, in the order given (the bus calls the most recently
    // registered first, as with plain registrations). Any earlier subscription is dropped first.
    void Subscribe(IClientEventListener* listener, std::initializer_list<ClientEventType> types);
    // Unregisters every type registered here, in reverse order; does nothing when empty.
    void Reset();

    // Queries
    [[nodiscard]] bool Active() const { return listener != nullptr; }

private:
    IClientEventListener* listener = nullptr;  // not owned: the subscription is the listener's member
    std::vector<ClientEventType> types;
};

} // namespace game
