// `gallop store`: set writes one key with its kind and saves it, dump shows every key with its
// kind and value (floats without noise), and bad input changes nothing.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/SettingsStore.h"
#include "engine/store/TemporaryFolder.h"
#include "support/RunCommand.h"

using ::testing::HasSubstr;

namespace {

using testing_support::RunGallop;
using Output = testing_support::CommandOutput;

// Runs the `store` command against a temporary folder and judges it by exit code, printed text and
// what is left on disk. Each test gets its own folder, and the calls inside a test share it, so a
// dump sees what an earlier set saved. Values are also read back through SettingsStore, which
// keeps a set and a dump from agreeing on the same mistake. Exit code 2 stands for refused input
// or a folder that cannot serve, 1 for a store that cannot be read.
class StoreCommand : public ::testing::Test {
protected:
    Output Store(const std::string& args) { return RunGallop("store " + args + " --data-dir " + data.Path().string()); }
    engine::TemporaryFolder data;
};

} // namespace

TEST_F(StoreCommand, SetWritesEachKindAndDumpShowsThem) {
    EXPECT_EQ(Store("set Level int 7").code, 0);
    EXPECT_EQ(Store("set Quest_In_Progress float 1.1").code, 0);
    EXPECT_EQ(Store("set PlayerName text 小红马").code, 0);
    EXPECT_EQ(Store("set totalCoins int -3").code, 0);
    {
        // The block ends this handle's life before the dump below opens the same folder.
        const auto store = engine::SettingsStore::Open(data.Path());
        EXPECT_EQ(store->GetInt("Level"), 7);
        EXPECT_FLOAT_EQ(store->GetFloat("Quest_In_Progress"), 1.1f);
        EXPECT_EQ(store->GetString("PlayerName"), "小红马");
        EXPECT_EQ(store->GetInt("totalCoins"), -3);
    }
    const Output lines = Store("dump");
    EXPECT_EQ(lines.code, 0);
    // Columns are part of the output: the key fills 25 characters (17 letters and 8 spaces here)
    // and the kind 6, so values line up.
    EXPECT_THAT(lines.text, HasSubstr("Quest_In_Progress        float 1.1\n"));
    EXPECT_THAT(lines.text, HasSubstr("Level                    int   7\n"));
    const Output json = Store("dump --json");
    // With exceptions turned off, bad JSON gives a discarded value, which the assertion catches
    // before it is indexed.
    const auto parsed = nlohmann::json::parse(json.text, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << json.text;
    EXPECT_EQ(parsed["Level"], (nlohmann::json{{"kind", "int"}, {"value", 7}}));
    EXPECT_EQ(parsed["PlayerName"]["kind"], "text");
    // 1.1f widened to double would print as 1.100000023841858, so the dump has to go by the
    // float's own shortest decimal form.
    EXPECT_EQ(parsed["Quest_In_Progress"]["value"].dump(), "1.1") << "no float noise";
    EXPECT_EQ(parsed.begin().key(), "Level") << "keys in order";
}

TEST_F(StoreCommand, BadInputIsRefusedAndChangesNothing) {
    // This value has to survive all the refused calls below.
    ASSERT_EQ(Store("set Level int 4").code, 0);
    // 99999999999 is beyond a 32-bit int and 1e39 beyond the largest float, about 3.4e38. The hex
    // forms and the leading space are ones the C library's number functions can accept, so the
    // command must be stricter than they are.
    for (const char* args : {"set Level int 4.5", "set Level int 99999999999", "set Level float nan", "set Level float 1e39",
                             "set Level float 0x10", "set Level float 0x1p4", "set Level int 0x10", "set Level float ' 3'",
                             "set Level number 3", "set Level int", "dump extra"}) {
        const Output o = Store(args);
        EXPECT_EQ(o.code, 2) << args;
        EXPECT_THAT(o.text, HasSubstr("usage: gallop store")) << args;
    }
    const auto store = engine::SettingsStore::Open(data.Path());
    EXPECT_EQ(store->GetInt("Level"), 4);
}

TEST_F(StoreCommand, AFolderWithoutAStoreDumpsEmptyAndOneThatCannotServeIsRefused) {
    const Output empty = Store("dump --json");
    EXPECT_EQ(empty.code, 0);
    EXPECT_EQ(empty.text, "{}\n");
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "settings.db")) << "a dump makes no store";
    std::ofstream(data.Path() / "file") << "x";
    // A path that runs through a plain file can never become a folder.
    const std::string under = (data.Path() / "file" / "sub").string();
    EXPECT_EQ(RunGallop("store set Level int 1 --data-dir " + under).code, 2);
    EXPECT_EQ(RunGallop("store dump --data-dir " + under).code, 2);
}

TEST_F(StoreCommand, DumpOnlyReadsAndLeavesAFileItCannotReadAsItIs) {
    namespace fs = std::filesystem;
    const fs::path file = data.Path() / "settings.db";
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
    };
    const Case cases[] = {
        {"bytes that are no store", [](const fs::path& f) { std::ofstream(f) << std::string(5000, 'D'); }},
        {"a folder in the file's place", [](const fs::path& f) { fs::create_directories(f); }},
        {"a link to nowhere", [](const fs::path& f) { fs::create_symlink(f.parent_path() / "gone" / "settings.db", f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This removes the data folder too, so it is made again before each case.
        fs::remove_all(data.Path());
        fs::create_directories(data.Path());
        c.make(file);
        for (const char* args : {"dump", "dump --json"}) {
            const Output o = Store(args);
            EXPECT_EQ(o.code, 1) << o.text;
            EXPECT_THAT(o.text, HasSubstr("cannot be read"));
            // One newline means a single message, without the usage text.
            EXPECT_EQ(std::count(o.text.begin(), o.text.end(), '\n'), 1) << o.text;
        }
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data.Path())) names.push_back(entry.path().filename().string());
        // The iterator lists a dangling link by its own name, so all three cases expect the same
        // single entry.
        EXPECT_EQ(names, std::vector<std::string>{"settings.db"}) << "nothing moved aside, nothing made beside it";
        EXPECT_FALSE(fs::exists(data.Path() / "gone"));
    }
}

TEST_F(StoreCommand, DumpOfAStoreLeavesNoJournalBehind) {
    ASSERT_EQ(Store("set Level int 4").code, 0);
    const Output o = Store("dump");
    EXPECT_EQ(o.code, 0);
    EXPECT_THAT(o.text, HasSubstr("Level"));
    // SQLite keeps these two files beside a database in write-ahead mode; the dump must not leave
    // them.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "settings.db-wal"));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "settings.db-shm"));
}
