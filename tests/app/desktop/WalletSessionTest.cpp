// A player's session in the window under a virtual display, driven by clicks on the buttons a
// player sees: consent, the menu, a skin bought, the sign-in's prize, a race won, its board and
// level reward, the next race, back to the menu. At every step the wallet drawn on screen is
// the stored wallet, and the board adds up to what the race put in it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/TemporaryFolder.h"
#include "support/RunCommand.h"

namespace {

namespace fs = std::filesystem;

// The labels that show the wallet, wherever they stand.
const std::set<std::string> kWalletLabels = {"/MenuCanvas/TopBar/Coins", "/MenuCanvas/StorePanel/Coins", "/Canvas/Hud/Coins"};

struct Screen {
    std::string after;    // the button just pressed; empty: the start
    std::string scene;
    int wallet = 0;
    std::map<std::string, std::string> texts;   // by path; the last of a path wins
};

class WalletSession : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testing_support::HaveProgram("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed; the window tests need a virtual display";
    }

    // Runs the window on the session's presses; false when the command failed.
    bool Play(int startingCoins, const std::string& presses) {
        const fs::path& dir = scratch.Path();
        const std::string data = (dir / "data").string();
        if (testing_support::RunGallop("store set totalCoins int " + std::to_string(startingCoins) + " --data-dir " + data).code != 0)
            return false;
        const std::string out = (dir / "screens.jsonl").string();
        // The screens go to a file of their own, so that no warning can land inside one of them.
        const testing_support::CommandOutput run = testing_support::RunGallopInWindow(
            "screenshot --scene ConsentScene --after 3 --bot smart --wait 120 --json --data-dir " + data + " --press " + presses +
                " --out " + (dir / "last.png").string() + " >" + out);
        std::ifstream in(out);
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] != '{') continue;
            const auto j = nlohmann::json::parse(line);
            Screen s{j["after"], j["scene"], j["wallet"], {}};
            for (const auto& t : j["texts"]) s.texts[t["path"]] = t["text"];
            screens.push_back(std::move(s));
        }
        errors = run.text;
        return run.code == 0;
    }

    const Screen* After(const std::string& press, int nth = 1) const {
        for (const Screen& s : screens)
            if (s.after == press && --nth == 0) return &s;
        return nullptr;
    }

    const engine::TemporaryFolder scratch{"session"};
    std::vector<Screen> screens;
    std::string errors;
};

TEST_F(WalletSession, FromConsentToTheMenuAgainTheWalletOnScreenIsTheStoredWalletAtEveryStep) {
    // Buy: skin 5, for 2500. The sign-in opens over the menu by
    // itself on a first run: left for later, then opened from its button and claimed.
    const std::string presses =
        "Close,Close,StoreBtn,Close,Item5/Buy,BuyWithCoins,Close,"                       // the interstitial, the sign-in put off, the store
        "SignInBtn,Claim,Close,Close,"                                              // the day's prize
        "StartGame_Bt,FreeSkinPanel/Close,"                                         // level 1, raced by the bot
        "Continue,Close,BtnReward,RewardPanel/Close,"                               // the level-up, an interstitial, the level's reward
        "Next,FreeSkinPanel/Close,PauseBtn,Close,Menu,"                             // level 2, paused, back to the menu
        "StoreBtn";                                                                 // waits for the menu to show
    ASSERT_TRUE(Play(20000, presses)) << errors;

    int walletFiguresSeen = 0;
    for (const Screen& s : screens) {
        for (const auto& [path, text] : s.texts) {
            if (!kWalletLabels.count(path)) continue;
            ++walletFiguresSeen;
            EXPECT_EQ(text, std::to_string(s.wallet)) << path << " after pressing '" << s.after << "' in " << s.scene;
        }
    }
    EXPECT_GE(walletFiguresSeen, static_cast<int>(screens.size()));

    const Screen* bought = After("BuyWithCoins");
    const Screen* signedIn = After("Claim");
    const Screen* started = After("FreeSkinPanel/Close");
    const Screen* board = After("Continue");
    const Screen* home = After("StoreBtn", 2);
    ASSERT_TRUE(bought && signedIn && started && board && home);
    EXPECT_EQ(bought->wallet, 20000 - 2500);
    EXPECT_EQ(signedIn->wallet, bought->wallet + 200);
    // The board: the win's pay on one line, the coins picked up on the track on the next; the
    // two make what the race added to the wallet.
    ASSERT_TRUE(board->texts.count("/Canvas/StatsPanel/EarnedCoins") && board->texts.count("/Canvas/StatsPanel/PickedCoins"));
    const int earned = std::stoi(board->texts.at("/Canvas/StatsPanel/EarnedCoins"));
    const int picked = std::stoi(board->texts.at("/Canvas/StatsPanel/PickedCoins"));
    EXPECT_EQ(earned, 20);
    EXPECT_GT(picked, 0) << "level 1's coins lie on the bot's way";
    EXPECT_EQ(board->wallet, started->wallet + earned + picked);
    EXPECT_EQ(home->scene, "MainMenu");
    EXPECT_EQ(home->wallet, After("RewardPanel/Close")->wallet) << "the second race was left before it paid";
}

} // namespace
