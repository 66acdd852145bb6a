// ListenerList: the callbacks of a control's event, safe to change while they are being called.
//
// A press runs the listeners that were there when it began. A listener may add listeners
// (they wait for the next call), remove them (a removed one is not called any more, even later
// in the same walk) or destroy the list's owner (the walk stops there).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = uint64_t;   // 0 names nothing

template <typename... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    ListenerList() = default;
    ~ListenerList() { state->ownerGone = true; }
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    // Listeners
    ListenerId Add(Listener listener) {
        if (!listener) return 0;
        const ListenerId id = state->nextId++;
        state->entries.push_back(std::make_unique<Entry>(Entry{id, std::move(listener), false}));
        return id;
    }
    void Remove(ListenerId id) {
        for (auto& e : state->entries)
            if (e->id == id) e->removed = true;
        Compact(*state);
    }
    void RemoveAll() {
        for (auto& e : state->entries) e->removed = true;
        Compact(*state);
    }

    // Calling
    void Invoke(Args... args) {
        // The state is shared so that it outlives an owner destroyed by one of its listeners.
        std::shared_ptr<State> keep = state;
        const size_t count = keep->entries.size();
        ++keep->walking;
        for (size_t i = 0; i < count && !keep->ownerGone; ++i) {
            Entry& entry = *keep->entries[i];   // entries are boxed: adding cannot move this one
            if (!entry.removed) entry.listener(args...);
        }
        --keep->walking;
        Compact(*keep);
    }

    // Queries
    [[nodiscard]] int Count() const {
        int live = 0;
        for (auto& e : state->entries) live += e->removed ? 0 : 1;
        return live;
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool removed;
    };
    struct State {
        std::vector<std::unique_ptr<Entry>> entries;
        ListenerId nextId = 1;
        int walking = 0;        // > 0 during a call: a removed listener may be the one running
        bool ownerGone = false;
    };

    static void Compact(State& s) {
        if (s.walking > 0) return;
        std::erase_if(s.entries, [](const std::unique_ptr<Entry>& e) { return e->removed; });
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace engine
