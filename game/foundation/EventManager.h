// EventManager: the client event bus. Components that know nothing of each other register for
// event types; a dispatch calls every listener of its type at once, the most recently
// registered first.
//
// The bus does not own its listeners and keeps them as raw pointers: every listener is a
// component that unregisters each of its types in its destroy hook, so no entry outlives its
// listener. A listener must keep to that pairing.
#pragma once

#include <array>
#include <vector>

#include "game/foundation/ClientEventType.h"
#include "game/foundation/EventParam.h"
#include "game/foundation/GlobalObject.h"
#include "game/foundation/IClientEventListener.h"

namespace game {

class EventManager : public GlobalObject<EventManager> {
public:
    // Listeners
    // A listener already in the type's list is logged and not added again.
    void RegisterClientEventListener(ClientEventType type, IClientEventListener* listener);
    // Removes the listener's entry; its type keeps its list, even an empty one.
    void UnRegisterClientEventListener(ClientEventType type, IClientEventListener* listener);

    // Dispatching
    // Calls the listeners that were registered when the dispatch began, last registered
    // first, each with the same param. Handlers may register, unregister and dispatch:
    // a listener added meanwhile waits for the next dispatch, one removed meanwhile is not
    // called any more, and no one is called twice.
    void DispatchClientEvent(ClientEventType type, const EventParams& param = {});

    // Queries
    [[nodiscard]] bool HasList(ClientEventType type) const;       // the type was ever registered
    [[nodiscard]] int ListenerCount(ClientEventType type) const;  // listeners registered now

private:
    struct ListenerList {
        bool exists = false;                          // made by the type's first registration
        std::vector<IClientEventListener*> entries;   // nullptr: removed during a walk
        int walks = 0;                                // dispatches of this type under way
        bool hasHoles = false;
    };
    class WalkGuard;

    [[nodiscard]] ListenerList* Find(ClientEventType type);
    [[nodiscard]] const ListenerList* Find(ClientEventType type) const;
    static void Compact(ListenerList& list);

    // Indexed by type: a lookup is one step, and a list never moves once made.
    std::array<ListenerList, kClientEventTypeCount> _clientEventListener;
};

} // namespace game
