// The start-up figures count from the moment the kernel started the process, so the loading of
// the libraries before main is in them.
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <string>

#include <time.h>
#include <unistd.h>

#include "app/window/StartupTimes.h"

using desktop::StartupTimes;

TEST(StartupTimes, ReadsTheStartFromTheKernelsLineWhateverTheProgramIsCalled) {
    const std::string tail = " R 9572 9572 9551 0 -1 4194304 98 0 0 0 0 0 0 0 20 0 1 0 3071875 3133440 370 0\n";
    struct Case {
        std::string line;
        std::optional<long long> ticks;
    };
    for (const Case& c : std::vector<Case>{
             {"9576 (gallop)" + tail, 3071875},
             {"9576 (my (odd) game) x)" + tail, 3071875},
             {"9576 (gallop) R 9572 9572", std::nullopt},                                        // cut short
             {"9576 (gallop) R 9572 9572 9551 0 -1 4194304 98 0 0 0 0 0 0 0 20 0 1 0 soon 1", std::nullopt},
             {"no brackets at all", std::nullopt},
         }) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(StartupTimes::StartTicksOf(c.line), c.ticks);
    }
}

TEST(StartupTimes, CountsTheTimeBeforeMainAsTheKernelDoes) {
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto start = StartupTimes::StartTicksOf(stat);
    ASSERT_TRUE(start) << stat;
    timespec boot{};
    ASSERT_EQ(clock_gettime(CLOCK_BOOTTIME, &boot), 0);
    const double kernelAgeMs = (static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) * 1e-9 -
                                static_cast<double>(*start) / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000.0;
    const double since = StartupTimes::SinceStart();
    // Read after the kernel's age, so never less than it but for the clocks' rounding.
    EXPECT_GE(since, kernelAgeMs - 0.5);
    EXPECT_LT(since, kernelAgeMs + 50.0);
}
