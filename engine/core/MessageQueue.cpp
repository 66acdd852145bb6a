/*
 * Gathers messages from any thread in one process-wide list guarded by a mutex. Post appends to
 * it, and TakeAll hands over the whole list in posting order; Clear is a take whose result is
 * dropped.
 */
#include "engine/core/MessageQueue.h"

#include <mutex>
#include <string>
#include <utility>

#include "engine/process/ProcessState.h"

namespace engine {

namespace {

struct QueueState {
    std::mutex lock;
    std::vector<QueuedMessage> waiting;
};

// Built on first use, so a call during static initialisation finds it ready.
QueueState& State() {
    static QueueState state;
    return state;
}

std::string DescribeQueue() {
    QueueState& state = State();
    const std::lock_guard guard(state.lock);
    return std::to_string(state.waiting.size()) + " waiting";
}

// A message one race or test posted must not reach the next.
const ProcessState::Registrar kProcessState({.name = "MessageQueue", .rank = ProcessState::kServices + 8,
                                             .reset = &MessageQueue::Clear, .describe = &DescribeQueue});

} // namespace

void MessageQueue::Post(std::string objectName, std::string message, std::string argument) {
    QueueState& state = State();
    const std::lock_guard guard(state.lock);
    state.waiting.push_back({std::move(objectName), std::move(message), std::move(argument)});
}

std::vector<QueuedMessage> MessageQueue::TakeAll() {
    QueueState& state = State();
    std::vector<QueuedMessage> taken;
    const std::lock_guard guard(state.lock);
    // The swap leaves the queue empty without copying messages, and anything posted afterwards
    // waits for the next take.
    taken.swap(state.waiting);
    return taken;
}

void MessageQueue::Clear() { (void)TakeAll(); }

} // namespace engine
