// Texts with numbered holes, as the game writes its labels and log lines.
#include <gtest/gtest.h>

#include "engine/log/Format.h"

using engine::Format;

// Compares finished texts with what Format makes of numbered holes. Arguments are picked by index,
// in any order, and d2 or D2 pads to two digits, leaving the minus sign uncounted. Doubled braces
// become single ones, while a hole without an argument, like {2}, stays as written.
TEST(Format, FillsNumberedAndPaddedHoles) {
    struct Case { std::string got, want; };
    for (const Case& c : {
             Case{Format("{0:d2}:{1:d2}", 0, 29), "00:29"},
             Case{Format("{0:D2} : {1:D2}", 2, 5), "02 : 05"},
             Case{Format("{0:d2}:{1:d2}", 60, 0), "60:00"},
             Case{Format("{1} before {0}", "b", "a"), "a before b"},
             Case{Format("The listener({0}) has been registered for Client Event({1}).", "x", "Skip"),
                  "The listener(x) has been registered for Client Event(Skip)."},
             Case{Format("{0}", 0.5f), "0.5"},
             Case{Format("{0:d2}", -3), "-03"},
             Case{Format("{{literal}} {2}", 1), "{literal} {2}"},
             Case{Format("{0}", "小红马"), "小红马"},
         })
        EXPECT_EQ(c.got, c.want);
}
