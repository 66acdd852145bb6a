// EventManager: the client event bus. Components that know nothing of each other register for
// event types; a dispatch calls every listener of its type at once, the most recently
// registered first.
//
// The bus does not own its listeners and keeps them as raw pointers: every listener is a
// component that unregisters each of its types in its destroy hook, so no entry outlives its
// listener. A listener must keep to that pairing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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
    // Inline: a dispatch is on every button press and countdown tick, and most types have
    // one or two listeners, so the call itself would be a large part of its cost.
    void DispatchClientEvent(ClientEventType type, const EventParams& param = {}) {
        const auto index = static_cast<std::size_t>(static_cast<std::int32_t>(type));
        if (index >= _clientEventListener.size()) return;
        ListenerList& list = _clientEventListener[index];
        if (list.entries.empty()) return;
        WalkGuard guard(list);
        // Entries appended by the handlers lie beyond n and wait for the next dispatch; the vector
        // may reallocate meanwhile, so each entry is read afresh by its position.
        const std::size_t n = list.entries.size();
        for (std::size_t i = n; i-- > 0;)
            if (IClientEventListener* listener = list.entries[i]) listener->OnClientEventHandler(type, param);
    }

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
    // Holds a list open for one walk: entries removed meanwhile are nulled rather than erased,
    // so positions stay put, and the last walk to end closes the gaps, even when a handler throws.
    class WalkGuard {
    public:
        explicit WalkGuard(ListenerList& list) : list(list) { ++list.walks; }
        ~WalkGuard() {
            if (--list.walks == 0 && list.hasHoles) Compact(list);
        }
        WalkGuard(const WalkGuard&) = delete;
        WalkGuard& operator=(const WalkGuard&) = delete;

    private:
        ListenerList& list;
    };

    [[nodiscard]] ListenerList* Find(ClientEventType type);
    [[nodiscard]] const ListenerList* Find(ClientEventType type) const;
    static void Compact(ListenerList& list);

    // Indexed by type: a lookup is one step, and a list never moves once made.
    std::array<ListenerList, kClientEventTypeCount> _clientEventListener;
};

} // namespace game
