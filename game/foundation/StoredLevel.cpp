/*
 * Turns whatever a level key holds into a level number within the set. Healing takes both the
 * level and the verdict from the reading and writes only when the verdict is not exact, so a
 * healed key then reads as exact for the same count.
 */
#include "game/foundation/StoredLevel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>
#include <variant>

#include "engine/compat/LibraryFallbacks.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"

namespace game {

namespace {

using Held = std::variant<std::int32_t, float, std::string>;

int Nearest(double value, int count) {
    // The range checks come before the rounding, so NaN, infinities and huge numbers never reach
    // the cast to int. With a count of 20, 7.6 gives 8 and 500 gives 20.
    if (!std::isfinite(value) || value < 1.0) return 1;
    if (value > static_cast<double>(count)) return count;
    return std::clamp(static_cast<int>(std::lround(value)), 1, count);
}

std::string Shown(const Held& held) {
    if (const auto* i = std::get_if<std::int32_t>(&held)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&held)) return engine::Format("the float {0}", *f);
    return "the text '" + std::get<std::string>(held) + "'";
}

} // namespace

StoredLevelReading ReadStoredLevel(const engine::SettingsStore& store, std::string_view key, int count) {
    if (count <= 0) return {0, true};
    const std::optional<Held> held = store.Find(key);
    if (!held) return {1, true};
    if (const auto* i = std::get_if<std::int32_t>(&*held)) return {Nearest(*i, count), *i >= 1 && *i <= count};
    // Never exact, even for 3.0: healing then replaces the float with the integer 3.
    if (const auto* f = std::get_if<float>(&*held)) return {Nearest(*f, count), false};
    const std::string& text = std::get<std::string>(*held);
    double number = 0.0;
    const auto [end, error] = engine::FromChars(text.data(), text.data() + text.size(), number);
    // The whole text must parse: "12" reads as 12, while "12abc" falls back to level 1.
    const bool isNumber = error == std::errc() && end == text.data() + text.size() && !text.empty();
    return {isNumber ? Nearest(number, count) : 1, false};
}

int HealStoredLevel(engine::SettingsStore& store, std::string_view key, int count) {
    const StoredLevelReading reading = ReadStoredLevel(store, key, count);
    if (!reading.exact) {
        const std::optional<Held> held = store.Find(key);
        engine::Log::Warning(engine::Format("The stored {0} held {1}, which is no level of the set of {2}; playing level {3}",
                                            key, held ? Shown(*held) : std::string("nothing"), count, reading.level));
        store.SetInt(key, reading.level);
    }
    return reading.level;
}

} // namespace game
