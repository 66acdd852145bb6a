// Whole races through the real scenes, headless: every shipped level can be finished, by the
// careful bot and by both opponents, and the same seed gives the same race.
#include <gmock/gmock.h>

#include <algorithm>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/desktop/DesktopCommands.h"
#include "app/headless/RaceRunner.h"
#include "content/course/CoursePlan.h"
#include "content/scenes/RaceScene.h"
#include "engine/log/Log.h"
#include "engine/process/ProcessState.h"
#include "engine/store/SettingsStore.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GlobalObjectManager.h"
#include "support/EngineFixture.h"
#include "support/RunCommand.h"
#include "support/ShippedLevels.h"

using namespace headless;
using namespace host;
using testing_support::LevelCase;
using testing_support::LevelCaseName;
using testing_support::ShippedLevels;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Reads the count from the course file itself, so the expected message follows the content when
// levels are added. A file that does not load gives 0.
int LevelCount(const char* file) {
    const auto load = content::LoadCourseFile(std::string(GALLOP_CONTENT_DIR) + "/data/" + file, content::CourseKind::Normal);
    return load.set ? static_cast<int>(load.set->levels.size()) : 0;
}

// Each race starts the process-wide game state afresh, as a new start of the program would.
class QuietRaces {
protected:
    // The state is reset on both sides of a test, so neither an earlier test nor a later one is
    // touched by it. A test that races more than once has to call Fresh between its races itself.
    QuietRaces() { Fresh(); engine::Log::SetStderrEnabled(false); }
    ~QuietRaces() {
        Fresh();
        engine::Log::SetStderrEnabled(true);
    }
    static void Fresh() { engine::ProcessState::ResetAll(); }
};

class Races : public ::testing::TestWithParam<LevelCase>, protected QuietRaces {
protected:
    // The caller chooses only the bot and the seed; the set and level come from the test's
    // parameter. The cap of 300 s also decides how long a free run lasts, as it has no finish to
    // end it.
    RaceResult Run(BotKind bot, uint64_t seed = 7) {
        RaceOptions o;
        o.set = GetParam().set;
        o.level = GetParam().level;
        o.seed = seed;
        o.bot = bot;
        o.maxSeconds = 300;
        return RunRace(o);
    }
};

// The pointer leads into the result's own list, so it is good only while that result lives and its
// list is unchanged. An unknown name gives null.
const HorseResult* Horse(const RaceResult& r, const std::string& name) {
    for (const auto& h : r.horses)
        if (h.horse == name) return &h;
    return nullptr;
}

} // namespace

TEST_P(Races, TheCarefulBotFinishesTheLevel) {
    const RaceResult r = Run(BotKind::Smart);
    if (GetParam().set == "free") {
        // No finish to reach: the careful bot laps the loop, four corners a lap, and keeps its lives.
        const auto corners = std::count_if(r.events.begin(), r.events.end(), [](const RaceEvent& e) {
            return e.horse == "Player" && e.what.rfind("corner", 0) == 0;
        });
        EXPECT_FALSE(r.livesLost);
        EXPECT_FALSE(r.finished);
        EXPECT_GE(corners, 4 * 3) << "three laps in " << r.simSeconds << " s";
        return;
    }
    EXPECT_TRUE(r.finished) << "after " << r.simSeconds << " s";
    EXPECT_EQ(r.level, GetParam().level);
    if (GetParam().set != "free") {
        EXPECT_GE(r.place, 1);
        EXPECT_EQ(r.board.size(), 3u);
    }
}

// The player never gets going here, so the race has to last until the opponents are home. A horse
// that did not race at this level is passed over, but it must still be listed in the result.
TEST_P(Races, BothOpponentsFinishWhileThePlayerStands) {
    if (GetParam().set == "free") GTEST_SKIP() << "no opponents in the free mode";
    const RaceResult r = Run(BotKind::Idle);
    for (const char* name : {"AIPlayer1", "AIPlayer2"}) {
        const HorseResult* h = Horse(r, name);
        ASSERT_NE(h, nullptr);
        if (!h->raced) continue;   // the early levels race fewer horses
        EXPECT_TRUE(h->finished) << name << " after " << r.simSeconds << " s, deaths " << h->deaths;
    }
}

// The track layer option may change the cost of a race but not its course. Two bots and two seeds,
// each raced both ways, make eight races for a level; only trackLayersApart differs within a pair.
TEST_P(Races, KeepingTheTrackLayersApartChangesNoRace) {
    for (BotKind bot : {BotKind::Smart, BotKind::Hold}) {
        for (uint64_t seed : {3u, 11u}) {
            RaceOptions o;
            o.set = GetParam().set;
            o.level = GetParam().level;
            o.seed = seed;
            o.bot = bot;
            o.maxSeconds = 300;
            const RaceResult apart = RunRace(o);
            // The second race of a pair must start from the same clean state as the first, or
            // leftovers could be taken for an effect of the option.
            Fresh();
            o.trackLayersApart = false;
            const RaceResult together = RunRace(o);
            Fresh();
            SCOPED_TRACE("seed " + std::to_string(seed) + (bot == BotKind::Smart ? " smart" : " hold"));
            EXPECT_EQ(apart.board, together.board);
            EXPECT_EQ(apart.clock, together.clock);
            EXPECT_EQ(apart.deaths, together.deaths);
            // The sizes must agree before the loop, which uses one index for both lists.
            ASSERT_EQ(apart.horses.size(), together.horses.size());
            for (size_t i = 0; i < apart.horses.size(); ++i) EXPECT_EQ(apart.horses[i].deaths, together.horses[i].deaths);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Races, ::testing::ValuesIn(ShippedLevels()), LevelCaseName());

// For races that pick their own set and level. They run once, not for every shipped level, but
// with the same reset and silenced log.
class RaceRuns : public ::testing::Test, protected QuietRaces {};

TEST_F(RaceRuns, TheSameSeedAndBotGiveTheSameRace) {
    RaceOptions o;
    o.level = 5;
    o.seed = 42;
    const RaceResult a = RunRace(o);
    Fresh();
    const RaceResult b = RunRace(o);
    // Stops here if the counts differ, since the loop indexes both lists. Comparing every event
    // catches races that drift apart on the way and still end with the same board and clock.
    ASSERT_EQ(a.events.size(), b.events.size());
    for (size_t i = 0; i < a.events.size(); ++i) {
        EXPECT_EQ(a.events[i].horse, b.events[i].horse);
        EXPECT_EQ(a.events[i].what, b.events[i].what);
        EXPECT_DOUBLE_EQ(a.events[i].simSeconds, b.events[i].simSeconds);
    }
    EXPECT_EQ(a.board, b.board);
    EXPECT_EQ(a.clock, b.clock);
}

// The sound switch turns every race sound off and the race plays them on regardless: that is
// no fault to warn about, race after race.
TEST_F(RaceRuns, TwoRacesWithTheSoundOffWarnOfNothing) {
    // The fixture turns off only the stderr output, so a sink of the test's own is needed to see
    // what was logged. The test keeps a share in it and can read the lines after removing it from
    // the log.
    const auto log = std::make_shared<engine::MemorySink>();
    engine::Log::AddSink(log);
    for (int level : {1, 3}) {
        // Set inside the loop because Fresh at the end of each round resets the process-wide
        // state, and before RunRace so that the switch is already off when the race begins.
        game::GameManager::Instance().playSound = false;
        RaceOptions o;
        o.level = level;
        ASSERT_TRUE(RunRace(o).finished) << level;
        Fresh();
    }
    engine::Log::RemoveSink(log);
    // Proves that the switch took effect. With the sounds left on, the check for warnings below
    // could pass without testing anything.
    EXPECT_TRUE(log->Contains("Can not play a disabled audio source")) << "the sounds were off";
    for (const engine::LogLine& line : log->Lines()) EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
}

// Many races in one process may share the folder's open store: each goes on from what the last
// one left in it, and once the store closes its file holds what they earned.
TEST_F(RaceRuns, RacesOnOneOpenStoreGoOnFromEachOtherAndLeaveItInTheFile) {
    namespace fs = std::filesystem;
    // Declared before the store and the options, so it is destroyed after them and the folder
    // outlasts whatever they hold open.
    const engine::TemporaryFolder scratch;
    const fs::path folder = scratch.Path() / "store";
    std::shared_ptr<engine::SettingsStore> store = engine::SettingsStore::Open(folder);
    RaceOptions o;
    o.level = 2;
    o.seed = 7;
    o.dataDir = folder;
    o.store = store;
    const RaceResult first = RunRace(o);
    Fresh();
    const RaceResult second = RunRace(o);
    // Both races must earn something. If one earned nothing, the sum below could not tell adding
    // to the wallet from overwriting it.
    ASSERT_GT(first.earnedCoins, 0);
    ASSERT_GT(second.earnedCoins, 0);
    const int total = store->GetInt("totalCoins");
    EXPECT_EQ(total, first.earnedCoins + second.earnedCoins) << "a fresh wallet holds what both races earned";
    EXPECT_EQ(store->PendingChanges(), 0) << "each race saves what it changed";
    store.reset();
    EXPECT_EQ(engine::SettingsStore::Open(folder)->GetInt("totalCoins"), total);
}

// A store that can be read and not written (a read-only card): the race plays on, and its report
// gives what the file still holds, not what the race would have saved.
TEST_F(RaceRuns, ARaceOnAStoreThatCannotBeWrittenReportsWhatTheFileHolds) {
    const engine::TemporaryFolder data;
    {
        const auto store = engine::SettingsStore::Open(data.Path());
        store->SetInt("totalCoins", 4242);
        ASSERT_TRUE(store->Save());
    }
    RaceOptions o;
    o.level = 1;
    o.seed = 3;
    o.dataDir = data.Path();
    o.store = engine::SettingsStore::OpenToRead(data.Path());
    const RaceResult r = RunRace(o);
    // A win is what would raise the coins and the level. Without one, an unchanged file would
    // prove nothing.
    ASSERT_TRUE(r.won);
    EXPECT_GT(r.earnedCoins, 0);
    EXPECT_FALSE(r.store.saved);
    EXPECT_TRUE(r.store.readOnly);
    EXPECT_FALSE(r.store.unusable);
    const auto coins = std::find_if(r.stored.begin(), r.stored.end(), [](const StoredValue& v) { return v.key == "totalCoins"; });
    ASSERT_NE(coins, r.stored.end());
    ASSERT_TRUE(coins->value);
    // The value is a variant, and std::get throws if it holds another type, so this also checks
    // that the coins are still an integer. The two assertions above guard the dereferences.
    EXPECT_EQ(std::get<int32_t>(*coins->value), 4242);
    const auto level = std::find_if(r.stored.begin(), r.stored.end(), [](const StoredValue& v) { return v.key == "Level"; });
    ASSERT_NE(level, r.stored.end());
    // The key is listed in the report but has no value, because the block above wrote only the
    // coins. A missing value is thus told apart from a stored 0 or 1.
    EXPECT_FALSE(level->value) << "the file never got the next level";
}

namespace {

using testing_support::RunGallop;
using Output = testing_support::CommandOutput;

} // namespace

TEST(RaceCommand, BadArgumentsExitWithTwoAndTheUsage) {
    // One case each for a level that is no number, an unknown set, an unknown bot, an unknown
    // option and a time limit that parses as a floating-point value but is no usable limit.
    for (const char* args : {"race --level x", "race --level 1 --set moon", "race --level 1 --bot lazy",
                             "race --level 1 --frobnicate", "race --max-seconds nan"}) {
        const Output o = RunGallop(args);
        EXPECT_EQ(o.code, 2) << args;
        EXPECT_THAT(o.text, HasSubstr("usage: gallop race")) << args;
    }
}

TEST(RaceCommand, ALevelOutsideTheSetIsRefusedSayingWhereLevelsStartAndEnd) {
    const Output zero = RunGallop("race --level 0");
    EXPECT_EQ(zero.code, 2);
    EXPECT_THAT(zero.text, HasSubstr("levels start at 1"));
    const Output above = RunGallop("race --level 999");
    EXPECT_EQ(above.code, 2);
    EXPECT_THAT(above.text, HasSubstr("the normal course set has " + std::to_string(LevelCount("normal.json")) + " levels"));
}

TEST(RaceCommand, ADataFolderThatCannotServeIsRefusedInOneLine) {
    const engine::TemporaryFolder temp;
    const auto file = temp.Path() / "a-file";
    std::ofstream(file) << "x";
    // Under a plain file no folder can be made, not even by root (the tests run as root).
    for (const auto& dir : {file, file / "store"}) {
        const Output o = RunGallop("race --level 1 --data-dir " + dir.string());
        EXPECT_EQ(o.code, 2) << dir;
        // Exactly one line break means the reason stands alone, without the usage text that bad
        // arguments bring.
        EXPECT_EQ(std::count(o.text.begin(), o.text.end(), '\n'), 1) << o.text;
        EXPECT_THAT(o.text, HasSubstr("--data-dir"));
    }
}

TEST(RaceCommand, EveryCommandShowsItsOwnUsageAfterHelp) {
    for (const char* command : {"race", "play", "screenshot", "fps", "store", "store dump", "store set"}) {
        const Output o = RunGallop(std::string(command) + " --help");
        EXPECT_EQ(o.code, 0) << command;
        EXPECT_THAT(o.text, HasSubstr(std::string("usage: gallop ") + command)) << command;
    }
}

// Both commands share one data folder, so the stored level is all that links them: the win at
// level 1 writes Level 2, and the second command, given no level, must pick that up.
TEST(RaceCommand, AWinIsSavedAndTheNextRaceWithoutALevelPlaysTheStoredOne) {
    const engine::TemporaryFolder data;
    const std::string dir = " --data-dir " + data.Path().string();
    const Output first = RunGallop("race --level 1 --seed 3 --json" + dir);
    ASSERT_EQ(first.code, 0) << first.text;
    EXPECT_THAT(first.text, HasSubstr("\"level\":1,"));
    {
        const auto store = engine::SettingsStore::Open(data.Path());
        EXPECT_EQ(store->GetInt("Level"), 2);
        EXPECT_GE(store->GetInt("totalCoins"), 20) << "the payout of level 1 is 20 coins";
        EXPECT_GT(store->GetInt("PlayerScore"), 0);
    }
    const Output second = RunGallop("race --seed 3 --json" + dir);
    EXPECT_THAT(second.text, HasSubstr("\"level\":2,"));
}

TEST(RaceCommand, ARaceWithoutADataFolderLeavesNoTemporaryFolderBehind) {
    const engine::TemporaryFolder temp;
    // The second argument is put before the command as an environment setting, so temporary files
    // go to a folder that this test alone uses. Anything left in it afterwards came from the race.
    const Output o = RunGallop("race --level 1", "TMPDIR=" + temp.Path().string() + " ");
    EXPECT_EQ(o.code, 0) << o.text;
    EXPECT_TRUE(std::filesystem::is_empty(temp.Path()));
}

TEST(RaceCommand, APlainRunIsQuietButForTheRaceAndVerboseShowsTheSdkCalls) {
    const Output quiet = RunGallop("race --level 1");
    EXPECT_THAT(quiet.text, Not(HasSubstr("[info]")));
    const Output verbose = RunGallop("race --level 1 --verbose");
    // The Chinese word means "show". The logged text is matched as it stands, so rewording or
    // translating the message breaks this check.
    EXPECT_THAT(verbose.text, HasSubstr("[info] 显示Banner:0"));
}

TEST(RaceCommand, ARaceThatRunsOutOfTimeExitsWithOneAndSaysSo) {
    // A standing horse cannot finish in three seconds, so the limit is sure to end the race. Exit
    // code 1 keeps this apart from bad arguments, which give 2.
    const Output o = RunGallop("race --level 1 --bot idle --max-seconds 3");
    EXPECT_EQ(o.code, 1);
    EXPECT_THAT(o.text, HasSubstr("time ran out"));
}

TEST_F(RaceRuns, AFreeRunLostToTheThirdDeathIsNoFinish) {
    // Started late and holding on, the horse meets the bar door down each time until its lives are gone.
    RaceOptions o;
    o.set = "free";
    o.bot = BotKind::Hold;
    o.startAfterSeconds = 2.5;
    const RaceResult r = RunRace(o);
    // This flag is what tells the end apart: a run stopped by the time limit is not finished
    // either, but its lives are not gone.
    EXPECT_TRUE(r.livesLost);
    EXPECT_FALSE(r.finished);
    EXPECT_FALSE(r.won);
}

// A free run is no race of the campaign: however long it lasts, it moves no level on.
TEST(RaceCommand, AFreeRunNeverMovesTheNormalLevelOn) {
    const Output o = RunGallop("race --set free --bot smart --max-seconds 150 --json");
    // With exceptions turned off, parse returns a discarded value for bad text, so the assertion
    // below can show the output instead of the test dying on a throw.
    const auto json = nlohmann::json::parse(o.text, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << o.text;
    EXPECT_EQ(json["won"], false);
    // No data folder is given, so the store starts fresh and anything other than 1 would have been
    // written by this run.
    EXPECT_EQ(json["stored"]["Level"], 1) << "the first-run default";
    EXPECT_EQ(json["stored"]["SnowLevel"], 1);
}

TEST(RaceCommand, JsonOutputHoldsTheResultTheStoreAndWhatWasReported) {
    const Output o = RunGallop("race --level 1 --seed 3 --json");
    ASSERT_EQ(o.code, 0) << o.text;
    const auto json = nlohmann::json::parse(o.text, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << o.text;
    EXPECT_EQ(json["level"], 1);
    EXPECT_EQ(json["set"], "normal");
    EXPECT_EQ(json["seed"], 3);
    EXPECT_EQ(json["finished"], true);
    EXPECT_EQ(json["won"], true);
    EXPECT_EQ(json["place"], 1);
    EXPECT_EQ(json["board"].size(), 3u);
    for (const char* key : {"clock", "deaths", "sim_seconds", "wall_seconds", "horses", "events"}) EXPECT_TRUE(json.contains(key)) << key;
    const auto& stored = json["stored"];
    EXPECT_EQ(stored["Level"], 2);
    EXPECT_EQ(json["earned_coins"], stored["totalCoins"]) << "a fresh wallet holds exactly what the race earned";
    EXPECT_GE(json["earned_coins"].get<int>(), 20);
    // These are checked for presence only, so a change to scores or experience does not break the
    // test.
    for (const char* key : {"SnowLevel", "PlayerScore", "WinterModeUnlocked", "Total_Experience", "Quest_In_Progress"})
        EXPECT_TRUE(stored.contains(key)) << key;
    EXPECT_EQ(stored["WinterModeUnlocked"], 0) << "level 1 does not open the winter set (the menu's first run stores 0)";
    EXPECT_TRUE(json["achievements"].is_array());
    // The results ask for an interstitial once they are over.
    const auto& calls = json["sdk_calls"];
    ASSERT_TRUE(calls.is_array());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ShowInters"), calls.end()) << calls.dump();
}

TEST(RaceCommand, APlainRunPrintsTheSameAsLines) {
    const Output o = RunGallop("race --level 1 --seed 3");
    EXPECT_EQ(o.code, 0);
    // Amounts that depend on how the race went are matched by their label alone; the level and the
    // winter switch are matched with their values.
    for (const char* line : {"won: yes", "earned coins: ", "stored Level: 2", "stored Quest_In_Progress: ",
                             "stored WinterModeUnlocked: 0", "sdk calls: "})
        EXPECT_THAT(o.text, HasSubstr(line));
}

TEST(RaceCommand, ACourseSetThatDoesNotLoadStopsTheRaceAtOnce) {
    const engine::TemporaryFolder courses;
    std::ofstream(courses.Path() / "normal.json") << "{ not a course";
    // The course folder is a setting of this process, so the two commands are called directly here
    // and not through RunGallop. The old folder is put back before any check, or later tests would
    // read the broken course file.
    const std::string kept = content::CourseFolder();
    content::SetCourseFolder(courses.Path().string());
    ::testing::internal::CaptureStderr();
    const int race = RaceCommand({"--level", "1"});
    const int shot = desktop::ScreenshotCommand({"--out", (courses.Path() / "x.png").string()});
    const std::string err = ::testing::internal::GetCapturedStderr();
    content::SetCourseFolder(kept);
    EXPECT_EQ(race, 2);
    EXPECT_EQ(shot, 2);
    EXPECT_THAT(err, HasSubstr("gallop race: the normal course set does not load: "));
    EXPECT_THAT(err, HasSubstr("gallop screenshot: the normal course set does not load: "));
    // The picture's path lies in a folder that exists and can be written, so its absence shows
    // that the command stopped before drawing.
    EXPECT_FALSE(std::filesystem::exists(courses.Path() / "x.png"));
}

// A folder or a dangling link where settings.db should be: nothing the race changed is kept, and
// the command says so once and exits with 3 instead of reporting a saved win.
TEST(RaceCommand, ARaceThatSavedNothingSaysSoOnceAndExitsWithThree) {
    namespace fs = std::filesystem;
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "a folder" : "a dangling link");
        const engine::TemporaryFolder data;
        const fs::path file = data.Path() / "settings.db";
        // Both obstacles carry the name of the database file. The link points into a folder that
        // does not exist, so opening the file through it cannot create one either.
        if (folder) fs::create_directories(file);
        else fs::create_symlink(data.Path() / "gone" / "settings.db", file);
        const std::string dir = " --data-dir " + data.Path().string();
        const Output lines = RunGallop("race --level 1 --seed 3" + dir);
        EXPECT_EQ(lines.code, kNotSavedExit) << lines.text;
        EXPECT_THAT(lines.text, Not(HasSubstr("changes not saved")));
        EXPECT_THAT(lines.text, HasSubstr("stored Level: (none)"));
        // Counts every occurrence by searching again from one past the last hit. A plain substring
        // check would also pass if the message were printed twice.
        size_t said = 0;
        for (size_t at = lines.text.find("the race was not saved"); at != std::string::npos;
             at = lines.text.find("the race was not saved", at + 1))
            ++said;
        EXPECT_EQ(said, 1u) << lines.text;

        const Output json = RunGallop("race --level 1 --seed 3 --json" + dir);
        EXPECT_EQ(json.code, kNotSavedExit);
        // The object, then the one line on the error stream.
        const auto parsed = nlohmann::json::parse(json.text.substr(0, json.text.find('\n')), nullptr, false);
        // The captured text holds both output streams. Two line breaks mean one line of JSON and
        // one line of error, which is why only the part before the first break is parsed above.
        EXPECT_EQ(std::count(json.text.begin(), json.text.end(), '\n'), 2) << json.text;
        ASSERT_FALSE(parsed.is_discarded()) << json.text;
        EXPECT_EQ(parsed["won"], true) << "the race itself was won";
        // JSON null stands for a value the file does not hold, where the plain output prints
        // "(none)".
        EXPECT_EQ(parsed["stored"]["Level"], nullptr);
        EXPECT_EQ(parsed["store"]["saved"], false);
        EXPECT_EQ(parsed["store"]["unusable"], true);
        EXPECT_EQ(parsed["store"]["read_only"], false);
        EXPECT_TRUE(parsed["store"]["problem"].is_string());
    }
}

TEST(RaceCommand, JsonSaysWhereADamagedStoreWentAndThatTheFreshOneWasSaved) {
    const engine::TemporaryFolder data;
    // Five thousand equal letters make a file that exists and is not empty, but is no database.
    // The command must move it away and start a fresh one, and as that one is saved the exit code
    // is 0.
    std::ofstream(data.Path() / "settings.db") << std::string(5000, 'D');
    const Output o = RunGallop("race --level 1 --seed 3 --json --data-dir " + data.Path().string());
    EXPECT_EQ(o.code, 0);
    const auto parsed = nlohmann::json::parse(o.text, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << o.text;
    const auto& store = parsed["store"];
    EXPECT_EQ(store["saved"], true);
    EXPECT_EQ(store["read_only"], false);
    ASSERT_TRUE(store["moved_aside"].is_string()) << store.dump();
    // The reported path must lead to a real file, so the user can still find the damaged store.
    EXPECT_TRUE(std::filesystem::exists(store["moved_aside"].get<std::string>()));
    EXPECT_EQ(parsed["stored"]["Level"], 2);
}

// A stored level that names no level (written by hand, or by an old build) plays the nearest
// level once, with one warning, and the win moves on from there as from any level.
TEST(RaceCommand, ABadStoredLevelIsRacedAsTheNearestLevelAndHealsForTheNextRace) {
    struct Case {
        const char* set;
        const char* store;
    };
    // The normal cases cover zero, a negative number, a fraction and a text; the winter case shows
    // that the same holds for its own key. All of them end up at level 1, so a win stores 2
    // whatever stood there before.
    const Case cases[] = {{"normal", "Level int 0"}, {"normal", "Level int -4"}, {"normal", "Level float 1.2"},
                          {"normal", "Level text first"}, {"winter", "SnowLevel int 0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        const engine::TemporaryFolder data;
        const std::string dir = " --data-dir " + data.Path().string();
        // Written through the store command because it takes a type with the value, which lets a
        // case store a float or a text where the game keeps an integer.
        ASSERT_EQ(RunGallop(std::string("store set ") + c.store + dir).code, 0);
        const Output first = RunGallop(std::string("race --seed 3 --set ") + c.set + dir);
        EXPECT_EQ(first.code, 0) << first.text;
        EXPECT_THAT(first.text, HasSubstr("won: yes"));
        size_t warnings = 0;
        for (size_t at = first.text.find("[warning]"); at != std::string::npos; at = first.text.find("[warning]", at + 1)) ++warnings;
        EXPECT_EQ(warnings, 1u) << first.text;
        EXPECT_THAT(first.text, HasSubstr(std::string(c.set) == "winter" ? "stored SnowLevel: 2" : "stored Level: 2"));
        // The second race reads what the first one stored. Level 2 without a warning shows that
        // the bad value was replaced, not just worked around for one race.
        const Output second = RunGallop(std::string("race --seed 3 --json --set ") + c.set + dir);
        EXPECT_EQ(second.code, 0) << second.text;
        EXPECT_THAT(second.text, HasSubstr("\"level\":2,"));
        EXPECT_THAT(second.text, Not(HasSubstr("[warning]")));
    }
}
