// Json: the JSON types the game and its bridges use, and helpers that never throw on outside text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;   // keeps the member order a peer expects

// The library writes, compares and copies a document by recursion, so a document nested a few
// thousand levels deep overflows the stack long after it parsed. No file or message of ours
// comes near this depth.
inline constexpr int kMaxJsonDepth = 64;   // arrays and objects inside one another

// Parsing
// Whether the text opens arrays and objects deeper than kMaxJsonDepth. Reads the raw text only
// (brackets inside strings do not count), so it runs before anything walks a document.
[[nodiscard]] bool NestsTooDeep(std::string_view text);
// The document, or nullopt when the text is not JSON or nests deeper than kMaxJsonDepth;
// error, when given, then says which ("not valid JSON", "nested deeper than 64 levels").
[[nodiscard]] std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);
[[nodiscard]] std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error = nullptr);

// Members
// A member as text whatever its JSON type: a string as it is, anything else as its JSON text
// (7 gives "7", true gives "true"). nullopt when value is not an object or lacks the member.
[[nodiscard]] std::optional<std::string> MemberText(const Json& value, std::string_view key);
[[nodiscard]] std::optional<std::string> MemberText(const OrderedJson& value, std::string_view key);

// Writing
// JSON text; invalid UTF-8 in strings is replaced rather than thrown on. indent < 0: one line.
[[nodiscard]] std::string DumpJson(const Json& value, int indent = -1);
[[nodiscard]] std::string DumpJson(const OrderedJson& value, int indent = -1);

} // namespace engine
