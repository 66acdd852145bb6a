// ClientEventType: the numbers and names the bus and its log lines use.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/foundation/ClientEventType.h"

using namespace game;

// Pins the numeric values and printed names of the event types. The first test samples values
// across the range, and the second walks every number below the count and then steps just outside
// it at both ends.
TEST(ClientEventTypeNames, EachValueKeepsItsNumberAndItsNameAsWritten) {
    struct Case {
        ClientEventType type;
        int number;
        const char* name;
    };
    // Spellings are compared exactly, and near twins such as ShowTimer (36) and Show_Timer (53)
    // are separate values. Inserting a value in the middle of the enum would shift the later
    // numbers and fail here.
    const Case cases[] = {
        {ClientEventType::OpenAgeTipPanel, 0, "OpenAgeTipPanel"},
        {ClientEventType::HidenSetingBtn, 5, "HidenSetingBtn"},
        {ClientEventType::ShowCoinNotEnouthyTip, 14, "ShowCoinNotEnouthyTip"},
        {ClientEventType::RefeshAutoTimer, 25, "RefeshAutoTimer"},
        {ClientEventType::ShowTimer, 36, "ShowTimer"},
        {ClientEventType::HiddenBanner, 46, "HiddenBanner"},
        {ClientEventType::RefeshCoin, 51, "RefeshCoin"},
        {ClientEventType::Show_Timer, 53, "Show_Timer"},
        {ClientEventType::Refesh_Timer, 54, "Refesh_Timer"},
        {ClientEventType::ButtonClick, 62, "ButtonClick"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.type), c.number) << c.name;
        EXPECT_EQ(ToString(c.type), c.name);
    }
    EXPECT_EQ(kClientEventTypeCount, 63);
}

TEST(ClientEventTypeNames, EveryValueHasItsOwnNameAndANumberOutsideTheRangeReadsAsItself) {
    std::set<std::string> names;
    for (int i = 0; i < kClientEventTypeCount; ++i) {
        const std::string name = ToString(static_cast<ClientEventType>(i));
        // A number as text is what an unknown value yields, so getting one here would mean the
        // value has no name.
        EXPECT_NE(name, std::to_string(i));
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 63u);
    EXPECT_EQ(ToString(static_cast<ClientEventType>(63)), "63");
    EXPECT_EQ(ToString(static_cast<ClientEventType>(-1)), "-1");
}
