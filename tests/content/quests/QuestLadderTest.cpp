// The experience ladder's file: the shipped ladder, and bad files that say where and what.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "content/look/Palette.h"
#include "content/quests/QuestLadder.h"
#include "engine/render/Sprite.h"
#include "engine/store/TemporaryFolder.h"

using namespace content;
using game::QuestProperties;
using Type = QuestProperties::RewardType;
using ::testing::HasSubstr;

namespace {

// Loads the experience ladder from JSON and checks what comes back: a ladder for a good file, an
// error text for a bad one. Shipped records a failed load and then returns an empty ladder, so its
// callers must check the size before reading entries. The entry at index i stands for level i + 2,
// which is why the messages pair reward 2 with level 3. Malformed texts go straight to
// ParseQuestLadder, while the missing and the rewritten file go through LoadQuestLadder.
QuestLadder Shipped() {
    const QuestLadderLoad load = LoadQuestLadder(GALLOP_CONTENT_DIR "/data/quests.json");
    EXPECT_TRUE(load.ladder) << load.error;
    return load.ladder.value_or(QuestLadder{});
}

} // namespace

TEST(QuestLadderFile, TheShippedLadderRunsFromLevelTwoToThirtyOneAndEndsOnASkin) {
    const QuestLadder ladder = Shipped();
    // Fatal, because back() below is undefined on the empty list that a failed load leaves. Thirty
    // entries starting at level 2 end at level 29 + 2 = 31.
    ASSERT_EQ(ladder.questProps.size(), 30u);   // the last experience achievement is at stored level 31
    EXPECT_FLOAT_EQ(ladder.expPerLevel, 100.f);
    EXPECT_FLOAT_EQ(ladder.expMultiplier, 50.f);
    const QuestProperties& last = ladder.questProps.back();
    // A skin reward has the type Other and carries the skin's number in itemIndex.
    EXPECT_EQ(last.rewardType, Type::Other);
    EXPECT_EQ(last.itemIndex, 30);
}

TEST(QuestLadderFile, TheShippedLadderGivesTenDistinctSkinsAndGrowingCoins) {
    const QuestLadder ladder = Shipped();
    std::set<int> skins;
    int lastCoins = 0;
    for (size_t i = 0; i < ladder.questProps.size(); ++i) {
        const QuestProperties& r = ladder.questProps[i];
        SCOPED_TRACE("level " + std::to_string(i + 2));
        // Fatal, since the names are read through both pointers right after.
        ASSERT_TRUE(r.rewardIcon && r.unlockRewardIcon);
        EXPECT_NE(r.rewardIcon->name, r.unlockRewardIcon->name);
        if (r.rewardType == Type::Other) {
            // A set drops repeats silently, so a skin given twice is caught here, at its own
            // level, by the failed insert.
            EXPECT_TRUE(skins.insert(r.itemIndex).second);
            EXPECT_EQ(r.unlockRewardIcon->name, "Icon_Skin" + std::to_string(r.itemIndex));
        } else if (r.rewardType == Type::Coins) {
            // Only coin entries move lastCoins, so growth is measured from one coin reward to the
            // next across any skins between them. Starting from 0 also makes the first reward
            // prove itself positive.
            EXPECT_GT(r.rewardAmount, lastCoins);
            lastCoins = r.rewardAmount;
        }
    }
    EXPECT_EQ(skins, (std::set<int>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
}

TEST(QuestLadderFile, ABadFileNamesTheFileAndTheEntry) {
    // Leaves the rewards list open after one good entry and a comma. What a case appends is
    // therefore reward 2, for level 3, and must close both the list and the object itself.
    const std::string head = R"({"expPerLevel": 100, "expMultiplier": 50, "rewards": [{"type": "coins", "amount": 10}, )";
    // Some numbers are chosen to look valid once narrowed: 4294967297 is 2^32 + 1 and would wrap
    // to 1 in 32 bits, as would -4294967295, so the range has to be checked before the conversion.
    // 1e300 is a valid double but too large for a float. The last case puts 65 lists inside the
    // outer object, past the limit of 64.
    const struct { std::string text; const char* says; } cases[] = {
        {"{", "ladder.json: not valid JSON"},
        {R"({"expPerLevel": 100, "expMultiplier": 50})", "ladder.json: needs a non-empty 'rewards' list"},
        {R"({"expPerLevel": 0, "expMultiplier": 50, "rewards": [{"type": "coins", "amount": 1}]})",
         "ladder.json: 'expPerLevel' must be above 0"},
        {R"({"expPerLevel": 100, "rewards": [{"type": "coins", "amount": 1}]})", "ladder.json: needs a number 'expMultiplier'"},
        {head + R"({"type": "gems", "amount": 5}]})", "ladder.json: reward 2 (level 3): 'type' must be"},
        {head + R"({"type": "coins", "amount": 0}]})", "reward 2 (level 3): 'amount' must be above 0"},
        {head + R"({"type": "coins", "amount": "lots"}]})", "reward 2 (level 3): 'amount' must be a whole number"},
        {head + R"({"type": "skin", "amount": 1, "skin": 31}]})", "reward 2 (level 3): 'skin' must be 1 to 30"},
        {head + R"({"type": "skin", "amount": 1}]})", "reward 2 (level 3): needs 'skin'"},
        {head + R"({"type": "skin", "amount": 1, "skin": 4}, {"type": "skin", "amount": 1, "skin": 4}]})",
         "reward 3 (level 4): skin 4 is already a reward"},
        {head + R"({"level": 5, "type": "coins", "amount": 5}]})", "reward 2 (level 3): stands for level 3 but says level 5"},
        {head + R"(7]})", "reward 2 (level 3): must be an object"},
        {head + R"({"type": 7, "amount": 5}]})", "reward 2 (level 3): 'type' must be text"},
        {head + R"({"level": "3", "type": "coins", "amount": 5}]})", "reward 2 (level 3): 'level' must be a whole number"},
        {head + R"({"type": "coins", "amount": 4294967297}]})", "reward 2 (level 3): 'amount' is out of range"},
        {head + R"({"type": "skin", "amount": 1, "skin": -4294967295}]})", "reward 2 (level 3): 'skin' is out of range"},
        {R"({"expPerLevel": 1e300, "expMultiplier": 50, "rewards": [{"type": "coins", "amount": 1}]})",
         "ladder.json: 'expPerLevel' is out of range"},
        {R"({"rewards": )" + std::string(65, '[') + std::string(65, ']') + "}", "ladder.json: nested deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        QuestLadderLoad load;
        // Declared outside the macro so that the result outlives the assignment. A throw ends the
        // test here, naming the case, as there would be no result to inspect.
        ASSERT_NO_THROW(load = ParseQuestLadder(c.text, "ladder.json")) << c.says;
        EXPECT_FALSE(load.ladder) << c.says;
        // Matched as a substring, since several cases leave out the file name or the end of the
        // message.
        EXPECT_THAT(load.error, HasSubstr(c.says));
    }
}

TEST(QuestLadderFile, AMissingFileSaysItCannotBeRead) {
    const QuestLadderLoad load = LoadQuestLadder("/nonexistent/quests.json");
    EXPECT_FALSE(load.ladder);
    EXPECT_EQ(load.error, "/nonexistent/quests.json: cannot be read");
}

TEST(QuestLadderFile, AFileRewrittenBetweenLoadsIsReadAfresh) {
    const engine::TemporaryFolder scratch;
    const std::filesystem::path file = scratch.Path() / "quests.json";
    const auto write = [&](int amount) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the next load. Opening it also truncates the earlier content.
        std::ofstream(file) << R"({"expPerLevel": 100, "expMultiplier": 50, "rewards": [{"type": "coins", "amount": )"
                            << amount << "}]}";
    };
    write(10);
    const QuestLadderLoad first = LoadQuestLadder(file.string());
    write(25);
    const QuestLadderLoad second = LoadQuestLadder(file.string());
    ASSERT_TRUE(first.ladder && second.ladder) << first.error << second.error;
    // Read after the second load, so this also shows that the later read left the first result
    // alone. A result remembered by path would give 10 twice and fail on the next line.
    EXPECT_EQ(first.ladder->questProps.at(0).rewardAmount, 10);
    EXPECT_EQ(second.ladder->questProps.at(0).rewardAmount, 25);
}
