// GPGSIds: the identifiers of the leaderboard and the achievements on the game-services console.
//
// They belong to the build, not to the rules: this is the one place they are written. Until a
// console issues this game its own, each identifier is its constant's name, which also keeps
// the log of a test build readable.
#pragma once

#include <string_view>

namespace game {

// Holds compile-time views over string literals, so a caller may keep one for the whole run
// without copying it. The number in a name is only text: nothing here counts coins, wins or days,
// and the reporting code must test its own thresholds. A new entry needs the constant and its
// literal written alike; no check ties the two together, so a slip in the literal still compiles.
class GPGSIds {
public:
    // Leaderboard
    static constexpr std::string_view leaderboard_player_score = "leaderboard_player_score";

    // Coins
    static constexpr std::string_view achievement_2000_coins_earned = "achievement_2000_coins_earned";
    // From here the amounts rise by 5000 as far as 40000; the 2000 above stands outside that step.
    static constexpr std::string_view achievement_5000_coins_earned = "achievement_5000_coins_earned";
    static constexpr std::string_view achievement_10000_coins_earned = "achievement_10000_coins_earned";
    static constexpr std::string_view achievement_15000_coins_earned = "achievement_15000_coins_earned";
    static constexpr std::string_view achievement_20000_coins_earned = "achievement_20000_coins_earned";
    static constexpr std::string_view achievement_25000_coins_earned = "achievement_25000_coins_earned";
    static constexpr std::string_view achievement_30000_coins_earned = "achievement_30000_coins_earned";
    static constexpr std::string_view achievement_35000_coins_earned = "achievement_35000_coins_earned";
    static constexpr std::string_view achievement_40000_coins_earned = "achievement_40000_coins_earned";
    // The step doubles here: 40000 is followed by 50000 with no 45000 between, so a loop by 5000
    // would ask for an id this class does not have.
    static constexpr std::string_view achievement_50000_coins_earned = "achievement_50000_coins_earned";

    // Levels
    static constexpr std::string_view achievement_level_5_reached = "achievement_level_5_reached";
    // Levels go by tens from here to 100; 5 is the only one off that step.
    static constexpr std::string_view achievement_level_10_reached = "achievement_level_10_reached";
    static constexpr std::string_view achievement_level_20_reached = "achievement_level_20_reached";
    static constexpr std::string_view achievement_level_30_reached = "achievement_level_30_reached";
    static constexpr std::string_view achievement_level_40_reached = "achievement_level_40_reached";
    static constexpr std::string_view achievement_level_50_reached = "achievement_level_50_reached";
    static constexpr std::string_view achievement_level_60_reached = "achievement_level_60_reached";
    static constexpr std::string_view achievement_level_70_reached = "achievement_level_70_reached";
    static constexpr std::string_view achievement_level_80_reached = "achievement_level_80_reached";
    static constexpr std::string_view achievement_level_90_reached = "achievement_level_90_reached";
    static constexpr std::string_view achievement_level_100_reached = "achievement_level_100_reached";

    // Experience
    static constexpr std::string_view achievement_gained_level_5_experience = "achievement_gained_level_5_experience";
    // Levels 5, 10, 20 and 30 appear both here and in the group above, while 15 and 25 appear only
    // here. Both groups have the same type, so taking a constant from the wrong one compiles and
    // reports another achievement.
    static constexpr std::string_view achievement_gained_level_10_experience = "achievement_gained_level_10_experience";
    static constexpr std::string_view achievement_gained_level_15_experience = "achievement_gained_level_15_experience";
    static constexpr std::string_view achievement_gained_level_20_experience = "achievement_gained_level_20_experience";
    static constexpr std::string_view achievement_gained_level_25_experience = "achievement_gained_level_25_experience";
    static constexpr std::string_view achievement_gained_level_30_experience = "achievement_gained_level_30_experience";

    // Streaks
    static constexpr std::string_view achievement_got_first_win = "achievement_got_first_win";
    // Win streaks are 3, 5 and 10 long; a single win uses the id above, which has a word in place
    // of a number.
    static constexpr std::string_view achievement_3_consecutive_wins = "achievement_3_consecutive_wins";
    static constexpr std::string_view achievement_5_consecutive_wins = "achievement_5_consecutive_wins";
    static constexpr std::string_view achievement_10_consecutive_wins = "achievement_10_consecutive_wins";
    // The only id here for losing, with its count inside the name instead of at the front, so it
    // cannot be formed from the pattern of the win ids.
    static constexpr std::string_view achievement_lost_3_consecutive_races = "achievement_lost_3_consecutive_races";

    // Skins
    static constexpr std::string_view achievement_first_skin_unlocked = "achievement_first_skin_unlocked";
    // Five to thirty by fives; one skin is spelled "first", not 1.
    static constexpr std::string_view achievement_5_skins_unlocked = "achievement_5_skins_unlocked";
    static constexpr std::string_view achievement_10_skins_unlocked = "achievement_10_skins_unlocked";
    static constexpr std::string_view achievement_15_skins_unlocked = "achievement_15_skins_unlocked";
    static constexpr std::string_view achievement_20_skins_unlocked = "achievement_20_skins_unlocked";
    static constexpr std::string_view achievement_25_skins_unlocked = "achievement_25_skins_unlocked";
    static constexpr std::string_view achievement_30_skins_unlocked = "achievement_30_skins_unlocked";

    // Daily
    static constexpr std::string_view achievement_3rd_day_daily_reward_received = "achievement_3rd_day_daily_reward_received";
    // The ending changes from "3rd" to "4th", so a day number alone does not spell the id. Days 1
    // and 2 have no constant, and a caller must handle them before choosing one.
    static constexpr std::string_view achievement_4th_day_daily_reward_received = "achievement_4th_day_daily_reward_received";
    static constexpr std::string_view achievement_5th_day_daily_reward_received = "achievement_5th_day_daily_reward_received";
    static constexpr std::string_view achievement_6th_day_daily_reward_received = "achievement_6th_day_daily_reward_received";
    static constexpr std::string_view achievement_7th_day_daily_reward_received = "achievement_7th_day_daily_reward_received";

    // Other
    static constexpr std::string_view achievement_i_dont_know_what_i_am_doing = "achievement_i_dont_know_what_i_am_doing";
    static constexpr std::string_view achievement_the_rock = "achievement_the_rock";
};

} // namespace game
