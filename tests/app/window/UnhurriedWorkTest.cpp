// Work no frame waits on yet leaves the cores to the window's start.
#include <gmock/gmock.h>

#include <sys/resource.h>
#include <unistd.h>

#include "app/window/UnhurriedWork.h"

TEST(UnhurriedWork, RunsOnAThreadOfItsOwnAtTheLowestPriorityAndLeavesTheCallersAlone) {
    const int callers = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    const pid_t caller = gettid();
    auto seen = desktop::StartUnhurried([] { return std::pair{gettid(), getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()))}; });
    const auto [thread, priority] = seen.get();
    EXPECT_NE(thread, caller);
    EXPECT_EQ(priority, 19);
    EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), callers);
}
