// Button: a pressable control whose listeners run when the host (or a test) presses it.
#pragma once

#include <functional>

#include "engine/ui/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    // Listeners
    ListenerId AddListener(std::function<void()> listener) { return onClick.Add(std::move(listener)); }
    void RemoveListener(ListenerId id) { onClick.Remove(id); }
    void RemoveAllListeners() { onClick.RemoveAll(); }
    [[nodiscard]] int ListenerCount() const { return onClick.Count(); }

    // Pressing: runs each listener once when AcceptsPress(); returns whether it did.
    // Listeners may change the listeners or hide the button while the press runs.
    bool Press();

private:
    ListenerList<> onClick;
};

} // namespace engine
