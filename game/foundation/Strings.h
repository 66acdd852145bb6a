// Strings: the names of the scenes and of the most used stored keys.
#pragma once

#include <string_view>

namespace game {

class Strings {
public:
    // Scenes
    static constexpr std::string_view taskManager = "TaskManager";   // the object carrying the race controller
    static constexpr std::string_view mainScene = "MainScene";
    static constexpr std::string_view freeModeScene = "FreeModeScene";
    static constexpr std::string_view mainMenu = "MainMenu";

    // Stored keys
    static constexpr std::string_view gameLevel = "Level";
    static constexpr std::string_view snowLevel = "SnowLevel";
    static constexpr std::string_view totalCoins = "totalCoins";
    static constexpr std::string_view isNameEntered = "isNameEntered";
    static constexpr std::string_view selectedIndex = "selectedIndex";
    static constexpr std::string_view playerName = "PlayerName";
    static constexpr std::string_view oldDate = "OldDate";   // reserved: nothing reads or writes it
    static constexpr std::string_view totalExperience = "Total_Experience";
    static constexpr std::string_view questInProgress = "Quest_In_Progress";
    static constexpr std::string_view playerScore = "PlayerScore";
    static constexpr std::string_view showInstruction = "ShowInstruction";
    static constexpr std::string_view winterModeUnlocked = "WinterModeUnlocked";
};

} // namespace game
