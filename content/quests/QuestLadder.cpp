/*
 * Turns the JSON text of a quest ladder into experience settings and a list of rewards with their
 * icons, or into one error message. The loader reads the file and hands its text to the parser
 * through a cache that lives as long as the program. The parser takes the two experience numbers
 * first, then builds the rewards in list order, sharing one set of skins already given so that
 * none is offered twice. The small readers throw at the first bad field, and the parser turns that
 * into text with the file name in front. One bad row refuses the whole ladder.
 */
#include "content/quests/QuestLadder.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <set>

#include "content/files/ParsedFileCache.h"
#include "content/look/Palette.h"
#include "engine/device/Json.h"
#include "engine/render/Sprite.h"

namespace content {

namespace {

using engine::Json;
using game::QuestProperties;

// Carries only what is wrong with a field; the catch blocks in ParseQuestLadder add the file, and
// for a reward its row and level.
struct EntryError {
    std::string what;
};

std::shared_ptr<const engine::Sprite> Icon(std::string name, engine::Color color) {
    return std::make_shared<engine::Sprite>(engine::Sprite{std::move(name), color});
}

// A row not yet reached shows its reward greyed out.
std::shared_ptr<const engine::Sprite> Locked(const engine::Sprite& icon) {
    // The mean of the three channels, darkened to 60%: coin gold (1, 0.84, 0) gives 1.84 / 3 *
    // 0.6, about 0.37 in each channel. Alpha is set to 1 whatever the icon had.
    const engine::Color c = icon.color;
    const float grey = (c.r + c.g + c.b) / 3.f * 0.6f;
    return Icon(icon.name + "_Locked", {grey, grey, grey, 1.f});
}

// Takes JSON integers only: 5 passes, while 5.0 is stored as a float and is refused. Zero and
// negatives pass, so a caller with a lower limit checks it itself.
int WholeNumber(const Json& entry, const char* key) {
    if (!entry.contains(key)) throw EntryError{std::string("needs '") + key + "'"};
    const Json& v = entry[key];
    if (!v.is_number_integer()) throw EntryError{std::string("'") + key + "' must be a whole number"};
    // Read wide: a 64-bit number would otherwise come back cut to some other 32-bit one.
    const bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                             : v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                   v.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) throw EntryError{std::string("'") + key + "' is out of range"};
    return static_cast<int>(v.get<std::int64_t>());
}

float PositiveNumber(const Json& doc, const char* key) {
    if (!doc.contains(key) || !doc[key].is_number()) throw EntryError{std::string("needs a number '") + key + "'"};
    const double value = doc[key].get<double>();
    // Written as a negation so that NaN, which fails every comparison, would be refused too.
    if (!(value > 0.0)) throw EntryError{std::string("'") + key + "' must be above 0"};
    // Compared while still a double, because converting a value beyond float's range is undefined.
    if (value > std::numeric_limits<float>::max()) throw EntryError{std::string("'") + key + "' is out of range"};
    return static_cast<float>(value);
}

// A missing key gives an empty string instead of an error, so a row without 'type' ends at the
// message listing the allowed types.
std::string Text(const Json& entry, const char* key) {
    if (!entry.contains(key)) return {};
    if (!entry[key].is_string()) throw EntryError{std::string("'") + key + "' must be text"};
    return entry[key].get<std::string>();
}

QuestProperties Reward(const Json& entry, int level, std::set<int>& skinsGiven,
                       const std::vector<std::shared_ptr<const engine::Sprite>>& skinIcons) {
    if (!entry.is_object()) throw EntryError{"must be an object"};
    // The level comes from the row's place in the list; this optional field only confirms it, so a
    // row added or removed higher up shows as a mismatch.
    if (entry.contains("level")) {
        const int says = WholeNumber(entry, "level");
        if (says != level)
            throw EntryError{"stands for level " + std::to_string(level) + " but says level " + std::to_string(says)};
    }
    const std::string type = Text(entry, "type");
    QuestProperties reward;
    // Required for every type, skins included, and checked before the type is.
    reward.rewardAmount = WholeNumber(entry, "amount");
    if (reward.rewardAmount <= 0) throw EntryError{"'amount' must be above 0"};
    if (type == "coins") {
        reward.rewardType = QuestProperties::RewardType::Coins;
        reward.unlockRewardIcon = Icon("Icon_Coins", {1.f, 0.84f, 0.f, 1.f});
    } else if (type == "cash") {
        reward.rewardType = QuestProperties::RewardType::Price;
        reward.unlockRewardIcon = Icon("Icon_Cash", {0.3f, 0.75f, 0.35f, 1.f});
    } else if (type == "skin") {
        reward.rewardType = QuestProperties::RewardType::Other;
        reward.itemIndex = WholeNumber(entry, "skin");
        if (reward.itemIndex < 1 || reward.itemIndex > kSkinCount)
            throw EntryError{"'skin' must be 1 to " + std::to_string(kSkinCount)};
        // insert reports false in second when the number is already in the set, which spans all
        // rows of one parse.
        if (!skinsGiven.insert(reward.itemIndex).second)
            throw EntryError{"skin " + std::to_string(reward.itemIndex) + " is already a reward"};
        // Skin numbers start at 1 and entry 0 is not a reward skin, so the number is the index as
        // it stands. The range check above keeps it within the list.
        reward.unlockRewardIcon = skinIcons[static_cast<size_t>(reward.itemIndex)];
    } else {
        throw EntryError{"'type' must be \"coins\", \"cash\" or \"skin\""};
    }
    reward.rewardIcon = Locked(*reward.unlockRewardIcon);
    return reward;
}

} // namespace

QuestLadderLoad ParseQuestLadder(const std::string& text, const std::string& fileName) {
    QuestLadderLoad result;
    std::string why;
    const std::optional<Json> parsed = engine::ParseJson(text, &why);
    if (!parsed) {
        result.error = fileName + ": " + why;
        return result;
    }
    const Json& doc = *parsed;
    // The order matters: operator[] on a const Json needs the key to exist, so contains must come
    // first.
    if (!doc.is_object() || !doc.contains("rewards") || !doc["rewards"].is_array() || doc["rewards"].empty()) {
        result.error = fileName + ": needs a non-empty 'rewards' list";
        return result;
    }
    QuestLadder ladder;
    try {
        ladder.expPerLevel = PositiveNumber(doc, "expPerLevel");
        ladder.expMultiplier = PositiveNumber(doc, "expMultiplier");
    } catch (const EntryError& e) {
        result.error = fileName + ": " + e.what;
        return result;
    }
    const auto skinIcons = Palette::SkinIcons();   // entry 0 is the horse's own look
    std::set<int> skinsGiven;
    const Json& rewards = doc["rewards"];
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Level 1 has no reward, so the first row (i = 0) is reported as reward 1 and belongs to
        // level 2.
        const int level = static_cast<int>(i) + 2;
        try {
            ladder.questProps.push_back(Reward(rewards[i], level, skinsGiven, skinIcons));
        } catch (const EntryError& e) {
            result.error = fileName + ": reward " + std::to_string(i + 1) + " (level " + std::to_string(level) +
                           "): " + e.what;
            return result;
        } catch (const nlohmann::json::exception& e) {
            result.error = fileName + ": reward " + std::to_string(i + 1) + " (level " + std::to_string(level) +
                           "): " + e.what();
            return result;
        }
    }
    // Set only once every row has passed, so a caller sees either a complete ladder or an error,
    // not a part of one.
    result.ladder = std::move(ladder);
    return result;
}

QuestLadderLoad LoadQuestLadder(const std::string& path) {
    // Read on each call, before the cache is asked, so an unreadable file is reported even if an
    // earlier load succeeded.
    std::optional<std::string> text = ReadFileText(path);
    if (!text) return {std::nullopt, path + ": cannot be read"};
    // Every race scene builds the quest screen. Icons are shared and never written, so copies
    // of one parse may share them.
    static ParsedFileCache<QuestLadderLoad> parsed;
    return *parsed.Get(path, std::move(*text), [&](const std::string& t) { return ParseQuestLadder(t, path); });
}

} // namespace content
