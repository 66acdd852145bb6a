// The product's includes follow the orders docs/architecture.md writes down: the test reads the
// orders from the document itself, so the house as drawn and the house as built cannot drift apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(GALLOP_TESTS_DIR).parent_path();
constexpr const char* kRootFiles = "(root)";   // the files directly in a scope's folder
constexpr const char* kTopScope = "";          // the order of the product's top folders

// One written order: each level a set of folders; a folder may include the folders of the levels
// before its own, never a peer of its own level nor a later one.
struct Order {
    std::string line;                          // as written, for the failure message
    std::vector<std::vector<std::string>> levels;
    // Pairs the levels alone would let through but the document keeps apart ("a ↛ b").
    std::vector<std::pair<std::string, std::string>> apart;

    [[nodiscard]] std::optional<size_t> LevelOf(const std::string& folder) const {
        for (size_t i = 0; i < levels.size(); ++i)
            if (std::ranges::find(levels[i], folder) != levels[i].end()) return i;
        return std::nullopt;
    }
};

std::string Trim(std::string text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(Trim(text.substr(start, at == std::string::npos ? std::string::npos : at - start)));
        if (at == std::string::npos) return parts;
        start = at + separator.size();
    }
}

// The orders are the lines of the document's fenced blocks that read "scope/  a ← b, c ← d", or,
// for the top folders, "a ← b ← c" with no scope; a line "scope/  a ↛ b" keeps a from b.
std::map<std::string, Order> ReadOrders(const std::string& document) {
    std::map<std::string, Order> orders;
    std::istringstream lines(document);
    std::string line;
    bool fenced = false;
    const std::regex scoped(R"(^([a-z]+)/\s+(\S.*)$)");
    while (std::getline(lines, line)) {
        if (line.starts_with("```")) {
            fenced = !fenced;
            continue;
        }
        const bool chain = line.find("←") != std::string::npos, apart = line.find("↛") != std::string::npos;
        if (!fenced || (!chain && !apart)) continue;
        std::smatch match;
        std::string scope = kTopScope;
        std::string text = Trim(line);
        if (std::regex_match(line, match, scoped)) {
            scope = match[1];
            text = Trim(match[2]);
        }
        Order& order = orders[scope];
        if (apart) {
            const auto pair = Split(text, "↛");
            if (pair.size() == 2) order.apart.emplace_back(pair[0], pair[1]);
            continue;
        }
        order.line = text;
        order.levels.clear();
        for (const std::string& level : Split(text, "←")) order.levels.push_back(Split(level, ","));
    }
    return orders;
}

// The folder a path sits in within its scope: "engine/physics/X.h" is in physics of engine/,
// "content/GameContent.h" in the root of content/.
std::string FolderIn(const std::string& path) {
    const auto first = path.find('/');
    const auto second = path.find('/', first + 1);
    if (second == std::string::npos) return kRootFiles;
    return path.substr(first + 1, second - first - 1);
}
std::string TopOf(const std::string& path) { return path.substr(0, path.find('/')); }

// Why this include breaks an order, or nothing when it keeps them all.
std::optional<std::string> Breach(const std::map<std::string, Order>& orders, const std::string& file,
                                  const std::string& include) {
    const auto judge = [&](const std::string& scope, const std::string& from,
                           const std::string& to) -> std::optional<std::string> {
        const auto it = orders.find(scope);
        const std::string where = scope.empty() ? "the top folders" : scope + "/";
        if (it == orders.end()) return "docs/architecture.md writes no order for " + where;
        const Order& order = it->second;
        const auto fromLevel = order.LevelOf(from), toLevel = order.LevelOf(to);
        for (const std::string* folder : {&from, &to})
            if (!order.LevelOf(*folder)) return *folder + " is in no level of the order of " + where + " (" + order.line + ")";
        if (std::ranges::find(order.apart, std::pair{from, to}) != order.apart.end())
            return "in " + where + ", " + from + " may not include " + to + ", which the document keeps apart (" + from + " ↛ " + to + ")";
        if (*toLevel < *fromLevel) return std::nullopt;
        return "in " + where + ", " + from + " may not include " + to + (*toLevel == *fromLevel ? ", a peer of its level" : ", a level above it") +
               " (" + order.line + ")";
    };
    const std::string fromTop = TopOf(file), toTop = TopOf(include);
    if (include.find('/') == std::string::npos || !orders.contains(kTopScope) || !orders.at(kTopScope).LevelOf(toTop))
        return "a quoted include is written from the source root (engine/, game/, content/, app/)";
    if (fromTop != toTop) return judge(kTopScope, fromTop, toTop);
    const std::string fromFolder = FolderIn(file), toFolder = FolderIn(include);
    if (fromFolder == toFolder) return std::nullopt;
    return judge(fromTop, fromFolder, toFolder);
}

struct Include {
    std::string file;   // from the source root
    int line = 0;
    std::string path;
};

std::vector<Include> ProductIncludes() {
    std::vector<Include> includes;
    const std::regex quoted(R"re(^\s*#\s*include\s+"([^"]+)")re");
    for (const char* top : {"engine", "game", "content", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kSourceRoot / top)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            std::ifstream in(entry.path());
            std::string text;
            int number = 0;
            while (std::getline(in, text)) {
                ++number;
                std::smatch match;
                if (std::regex_search(text, match, quoted))
                    includes.push_back({fs::relative(entry.path(), kSourceRoot).generic_string(), number, match[1]});
            }
        }
    }
    return includes;
}

std::map<std::string, Order> WrittenOrders() {
    std::ifstream in(kSourceRoot / "docs" / "architecture.md");
    std::stringstream text;
    text << in.rdbuf();
    return ReadOrders(text.str());
}

TEST(IncludeLayers, EveryIncludeOfTheProductKeepsTheWrittenOrders) {
    const auto orders = WrittenOrders();
    ASSERT_TRUE(orders.contains(kTopScope)) << "docs/architecture.md draws no order of the top folders";
    const auto includes = ProductIncludes();
    ASSERT_GT(includes.size(), 1000u) << "the walk found too few includes to judge the product";
    for (const Include& include : includes)
        if (const auto breach = Breach(orders, include.file, include.path))
            ADD_FAILURE() << include.file << ":" << include.line << " includes " << include.path << ": " << *breach;
}

TEST(IncludeLayers, EveryFolderOfTheProductHasItsPlaceInAnOrder) {
    const auto orders = WrittenOrders();
    for (const char* top : {"engine", "game", "content", "app"}) {
        ASSERT_TRUE(orders.contains(top)) << "docs/architecture.md writes no order for " << top << "/";
        for (const auto& entry : fs::directory_iterator(kSourceRoot / top)) {
            if (!entry.is_directory()) continue;
            const std::string folder = entry.path().filename().string();
            bool holdsCode = false;
            for (const auto& file : fs::recursive_directory_iterator(entry.path()))
                holdsCode = holdsCode || file.path().extension() == ".h" || file.path().extension() == ".cpp";
            if (holdsCode) {
                EXPECT_TRUE(orders.at(top).LevelOf(folder).has_value())
                    << top << "/" << folder << " is in no level of " << orders.at(top).line;
            }
        }
    }
}

// The judge itself, on a small written house: each planted include must be caught, and for the reason given.
TEST(IncludeLayers, PlantedIncludesAgainstTheOrderAreCaughtWithTheirRule) {
    const auto orders = ReadOrders(
        "```\n"
        "engine ← game ← content ← app\n"
        "game/    foundation ← platform ← progression ← race ← track\n"
        "engine/  log, math ← core ← physics, ui ← runtime\n"
        "app/     host, window ← desktop, headless ← (root)\n"
        "app/     headless ↛ window\n"
        "```\n");
    const struct {
        const char* file;
        const char* include;
        const char* breach;   // a part of the reason, or empty when the include is allowed
    } kCases[] = {
        {"game/track/PlayerManager.cpp", "game/race/TaskManager.h", ""},
        {"game/track/PlayerManager.cpp", "engine/core/Component.h", ""},
        {"game/foundation/Names.cpp", "game/track/PlayerManager.h", "foundation may not include track, a level above it"},
        {"engine/core/Component.cpp", "game/foundation/Names.h", "engine may not include game"},
        {"engine/physics/BoxCollider.cpp", "engine/runtime/Engine.h", "physics may not include runtime"},
        {"engine/physics/BoxCollider.cpp", "engine/ui/Button.h", "a peer of its level"},
        {"engine/log/Log.cpp", "engine/math/MathUtil.h", "a peer of its level"},
        {"engine/audio/AudioSource.cpp", "engine/core/Component.h", "audio is in no level"},
        {"game/platform/SDKManager.cpp", "game/progression/GameTool.h", "platform may not include progression"},
        {"game/race/TaskManager.cpp", "TaskManager.h", "written from the source root"},
        {"content/GameContent.cpp", "content/scenes/RaceScene.h", "no order for content/"},
        {"app/desktop/BotRace.cpp", "app/window/Window.h", ""},
        {"app/desktop/BotRace.cpp", "app/headless/RaceRunner.h", "a peer of its level"},
        {"app/headless/RaceRunner.cpp", "app/window/Window.h", "keeps apart"},
        {"app/main.cpp", "app/headless/RaceRunner.h", ""},
    };
    for (const auto& c : kCases) {
        const auto breach = Breach(orders, c.file, c.include);
        if (std::string(c.breach).empty()) {
            EXPECT_FALSE(breach.has_value()) << c.file << " → " << c.include << ": " << breach.value_or("");
        } else {
            ASSERT_TRUE(breach.has_value()) << c.file << " → " << c.include << " was let through";
            EXPECT_NE(breach->find(c.breach), std::string::npos) << *breach;
        }
    }
}

} // namespace
