/*
 * Keeps the listener and its types together, so that Reset can undo exactly what Subscribe
 * registered.
 */
#include "game/foundation/ScopedClientEventSubscription.h"

#include "game/foundation/EventManager.h"

namespace game {

void ScopedClientEventSubscription::Subscribe(IClientEventListener* newListener,
                                              std::initializer_list<ClientEventType> newTypes) {
    // Must come before the members are overwritten, because it needs the old listener and types to
    // unregister them.
    Reset();
    listener = newListener;
    types.assign(newTypes.begin(), newTypes.end());
    for (ClientEventType type : types) EventManager::Instance().RegisterClientEventListener(type, listener);
}

void ScopedClientEventSubscription::Reset() {
    if (!listener) return;
    for (auto it = types.rbegin(); it != types.rend(); ++it)
        EventManager::Instance().UnRegisterClientEventListener(*it, listener);
    types.clear();
    listener = nullptr;
}

} // namespace game
