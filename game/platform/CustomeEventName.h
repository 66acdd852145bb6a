// CustomeEventName: the names of the analytics events the game reports through the channel
// SDK, and which of them a menu button's click reports.
#pragma once

#include <string_view>

namespace game {

class CustomeEventName {
public:
    // Screens
    static constexpr std::string_view MainUI_show = "MainUI_show";
    static constexpr std::string_view FailureUI_Show = "FailureUI_Show";
    static constexpr std::string_view WinUI_Show = "WinUI_Show";

    // Buttons
    static constexpr std::string_view MainUI_Start_Click = "MainUI_Start_Click";
    static constexpr std::string_view MainUI_GameSel_Click = "MainUI_GameSel_Click";
    static constexpr std::string_view promote_Vclick = "promote_Vclick";
    static constexpr std::string_view video_promote_Vclick = "video_promote_Vclick";

    // Achievements
    static constexpr std::string_view Achievement_mission1 = "Achievement_mission1";
    static constexpr std::string_view Achievement_mission3 = "Achievement_mission3";
    static constexpr std::string_view Achievement_mission6 = "Achievement_mission6";
    static constexpr std::string_view Achievement_mission9 = "Achievement_mission9";
    static constexpr std::string_view Achievement_mission12 = "Achievement_mission12";
    static constexpr std::string_view Achievement_mission15 = "Achievement_mission15";
    static constexpr std::string_view Achievement_mission18 = "Achievement_mission18";
    static constexpr std::string_view Achievement_mission21 = "Achievement_mission21";
    static constexpr std::string_view Achievement_mission24 = "Achievement_mission24";
    static constexpr std::string_view Achievement_mission27 = "Achievement_mission27";
    static constexpr std::string_view Achievement_mission30 = "Achievement_mission30";
    static constexpr std::string_view Achievement_mission35 = "Achievement_mission35";
    static constexpr std::string_view Achievement_mission40 = "Achievement_mission40";
    static constexpr std::string_view Achievement_mission45 = "Achievement_mission45";
    static constexpr std::string_view Achievement_mission50 = "Achievement_mission50";
    static constexpr std::string_view Achievement_mission55 = "Achievement_mission55";
    static constexpr std::string_view Achievement_mission60 = "Achievement_mission60";

    // Clicks
    // The event a menu button's click reports, chosen by what its object's name contains
    // (copies of a button carry a number after the name); empty when it reports nothing.
    [[nodiscard]] static std::string_view ForButton(std::string_view objectName);
};

} // namespace game
