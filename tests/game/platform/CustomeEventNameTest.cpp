// CustomeEventName: which analytics event a menu button's click reports.
#include <gtest/gtest.h>

#include "game/platform/CustomeEventName.h"

using namespace game;

// Feeds object names to ForButton and compares the event returned. A known name may stand anywhere
// inside the object name, so prefixes and copy suffixes do not matter. When two known names occur,
// a fixed precedence decides, not their position: "SelectLv_Bt StartGame_Bt" reports the start
// event.
TEST(CustomeEventNameForButton, TheFirstNameTheObjectNameContainsDecidesTheEvent) {
    struct Case {
        std::string_view objectName;
        std::string_view event;
    };
    const Case cases[] = {
        {"HomeReturn_Bt", "MainUI_show"},
        {"StartGame_Bt", "MainUI_Start_Click"},
        {"StartGame_Bt (1)", "MainUI_Start_Click"},   // a copy of the button
        {"SelectLv_Bt", "MainUI_GameSel_Click"},
        {"TiShi_Bt", "promote_Vclick"},
        {"Btn_GetAnswerTip_Bt_2", "video_promote_Vclick"},
        {"StartGame_Bt HomeReturn_Bt", "MainUI_show"},
        {"SelectLv_Bt StartGame_Bt", "MainUI_Start_Click"},
        {"GetAnswerTip_Bt TiShi_Bt", "promote_Vclick"},
    };
    for (const Case& c : cases) EXPECT_EQ(CustomeEventName::ForButton(c.objectName), c.event) << c.objectName;
}

TEST(CustomeEventNameForButton, AnyOtherButtonReportsNothing) {
    // Near misses report nothing: wrong case, a name cut one letter short, and text shaped like an
    // event.
    for (std::string_view name : {"", "Settings_Bt", "startgame_bt", "StartGame_B", "WinUI_Show"})
        EXPECT_TRUE(CustomeEventName::ForButton(name).empty()) << name;
}
