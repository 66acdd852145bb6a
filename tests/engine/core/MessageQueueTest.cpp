// Messages posted from other threads: delivered at the next frame on the main thread, each
// once and in order; one for an object that is not there is dropped with a warning.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/MessageQueue.h"
#include "support/EngineFixture.h"

namespace {

// Handlers are bound in the constructor, so they exist before the first message can be delivered.
// Each delivery adds to both lists, the text to one and the id of the thread running the handler
// to the other, so the test can check content and thread apart.
struct Receiver : engine::Component {
    Receiver() {
        BindMessage("hear", [this](const std::string& argument) {
            heard.push_back(argument);
            threads.push_back(std::this_thread::get_id());
        });
    }
    std::vector<std::string> heard;
    std::vector<std::thread::id> threads;
};

} // namespace

class MessageQueueTest : public testing_support::EngineFixture {};

TEST_F(MessageQueueTest, MessagesFromOtherThreadsArriveAtTheNextFrameOnTheMainThreadEachOnce) {
    auto& receiver = GetEngine().CreateObject("Receiver").AddComponent<Receiver>();
    std::vector<std::thread> senders;
    for (int t = 0; t < 4; ++t)
        senders.emplace_back([t] {
            // Each text encodes its sender and its place: number 37 from sender 2 is 2037. With
            // 100 messages per sender the place never spills into the thousands.
            for (int i = 0; i < 100; ++i) engine::MessageQueue::Post("Receiver", "hear", std::to_string(t * 1000 + i));
        });
    // Joining first means all 400 messages are posted before the frame runs, and the empty list
    // shows that posting alone delivers nothing.
    for (auto& s : senders) s.join();
    EXPECT_TRUE(receiver.heard.empty());
    Frame();
    ASSERT_EQ(receiver.heard.size(), 400u);
    std::vector<int> next(4, 0);
    for (const std::string& h : receiver.heard) {
        const int value = std::stoi(h);
        // Senders may interleave freely, so order is checked per sender: 2037 is right only if
        // sender 2 has been heard 37 times before.
        EXPECT_EQ(value % 1000, next[static_cast<size_t>(value / 1000)]++);
    }
    for (const auto& id : receiver.threads) EXPECT_EQ(id, std::this_thread::get_id());
    // A second frame must add nothing, as delivered messages leave the queue.
    Frame();
    EXPECT_EQ(receiver.heard.size(), 400u);
}

TEST_F(MessageQueueTest, AMessageForAnObjectThatIsNotThereIsDroppedWithAWarning) {
    engine::MessageQueue::Post("Nobody", "hear", "x");
    Frame();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "message hear for Nobody dropped"));
}
