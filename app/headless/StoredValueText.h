// StoredValueText: how the tools write a stored value — its kind's name ("int", "float",
// "text") and the value as a line or as JSON; a float as the shortest text that reads back
// as the same float ("1.1", never "1.100000023841858").
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace headless {

using StoredVariant = std::variant<int32_t, float, std::string>;

[[nodiscard]] const char* StoredKindName(const StoredVariant& value);
[[nodiscard]] std::string StoredValueText(const StoredVariant& value);
[[nodiscard]] nlohmann::ordered_json StoredValueJson(const StoredVariant& value);

} // namespace headless
