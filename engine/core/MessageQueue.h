// MessageQueue: messages for named scene objects posted from any thread, delivered by the engine on its main thread.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct QueuedMessage {
    std::string objectName;   // the active object that receives it ("OrvexReceive")
    std::string message;      // the handler's name on that object's components
    std::string argument;
};

// Process-wide, because the threads that post (Java's, an SDK's) know no engine. Each message
// is taken exactly once, in the order it was posted.
class MessageQueue {
public:
    // Posting: from any thread.
    static void Post(std::string objectName, std::string message, std::string argument);

    // Taking: the engine takes everything waiting at the start of a frame.
    [[nodiscard]] static std::vector<QueuedMessage> TakeAll();
    static void Clear();   // drops everything waiting, as a fresh start of the program finds the queue
};

} // namespace engine
