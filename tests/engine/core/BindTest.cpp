// A bound member: runs with the caller's arguments while its component lives, and not after.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Bind.h"
#include "engine/runtime/Engine.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace testing_support;

namespace {

// A Listener writes what it was called with into a vector owned by the test, and Bind joins a
// handle to it with one of its member functions. The vector is held by reference and has to
// outlive the component, so the test can still read it after the component is gone.
class Listener : public Component {
public:
    explicit Listener(std::vector<std::string>& heard) : heard(heard) {}
    void OnClicked() { heard.emplace_back("clicked"); }
    void OnAnswer(bool error, const std::string& message) { heard.push_back((error ? "error " : "ok ") + message); }

private:
    std::vector<std::string>& heard;
};

class BoundMember : public EngineFixture {};

TEST_F(BoundMember, RunsWithItsArgumentsWhileTheComponentLivesAndDoesNothingOnceItIsDestroyed) {
    std::vector<std::string> heard;
    auto& listener = GetEngine().CreateObject("panel").AddComponent<Listener>(heard);
    auto clicked = Bind(Handle<Listener>(listener), &Listener::OnClicked);
    auto answered = Bind(Handle<Listener>(listener), &Listener::OnAnswer);

    clicked();
    answered(true, "未登录");
    EXPECT_EQ(heard, (std::vector<std::string>{"clicked", "error 未登录"}));

    GetEngine().Destroy(listener);
    // Destruction takes effect at the end of a frame, so this frame has to pass before the bound
    // calls find the handle empty.
    Frame();
    clicked();
    answered(false, "late");
    // Still the two entries from before: both late calls returned without touching the listener.
    EXPECT_EQ(heard.size(), 2u);
}

} // namespace
