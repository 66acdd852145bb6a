// Json: the JSON types the game and its bridges use, and helpers that never throw on outside text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;   // keeps the member order a peer expects

// The document, or nullopt when the text is not JSON.
[[nodiscard]] std::optional<Json> ParseJson(std::string_view text);
[[nodiscard]] std::optional<OrderedJson> ParseOrderedJson(std::string_view text);

// A member as text whatever its JSON type: a string as it is, anything else as its JSON text
// (7 gives "7", true gives "true"). nullopt when value is not an object or lacks the member.
[[nodiscard]] std::optional<std::string> MemberText(const Json& value, std::string_view key);
[[nodiscard]] std::optional<std::string> MemberText(const OrderedJson& value, std::string_view key);

// JSON text; invalid UTF-8 in strings is replaced rather than thrown on. indent < 0: one line.
[[nodiscard]] std::string DumpJson(const Json& value, int indent = -1);
[[nodiscard]] std::string DumpJson(const OrderedJson& value, int indent = -1);

} // namespace engine
