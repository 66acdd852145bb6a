// StoredLevel: the level a course set's stored key names, read as the nearest level the set has,
// so that no stored value, however it got there, leaves a race without a course.
#pragma once

#include <string_view>

namespace engine {
class SettingsStore;
}

namespace game {

struct StoredLevelReading {
    int level = 0;        // 1 to count; 0 only for a set without levels
    bool exact = true;    // the key held that very level (or was missing); false: it needs healing
};

// Reading: a whole number in 1..count is that level; below 1 is level 1 and above the count
// the last; a float is rounded to the nearest level; a text that is no number is level 1. A
// missing key is level 1, as a first run stores it. A set without levels gives 0.
[[nodiscard]] StoredLevelReading ReadStoredLevel(const engine::SettingsStore& store, std::string_view key, int count);

// Healing: reads the level and, when the key held anything else, writes the level read in its
// place (unsaved) with one warning line. A set without levels leaves the key alone.
int HealStoredLevel(engine::SettingsStore& store, std::string_view key, int count);

} // namespace game
