/*
 * Parses, reads and writes JSON for two document types, one keeping member order, through shared
 * templates. Parsing first scans the raw text for nesting depth, then runs the library's parser
 * with exceptions off, so bad text comes back as nullopt.
 */
#include "engine/device/Json.h"

namespace engine {

namespace {

template <typename J>
std::optional<J> Parse(std::string_view text, std::string* error) {
    if (NestsTooDeep(text)) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    // The null is the parser callback and the false turns exceptions off; a syntax error then
    // yields a discarded value, tested next.
    J parsed = J::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) {
        if (error) *error = "not valid JSON";
        return std::nullopt;
    }
    return parsed;
}

template <typename J>
std::optional<std::string> Member(const J& value, std::string_view key) {
    if (!value.is_object()) return std::nullopt;
    const auto it = value.find(key);
    if (it == value.end()) return std::nullopt;
    if (it->is_string()) return it->template get<std::string>();
    // Compact dump; the replace handler substitutes invalid UTF-8, where the default strict one
    // would throw.
    return it->dump(-1, ' ', false, J::error_handler_t::replace);
}

} // namespace

bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the character after the backslash, so in "a\"[" the bracket still counts as
            // string content. A trailing backslash just ends the loop.
            if (c == '\\') ++i;   // an escaped quote does not end the string
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Stops at the 65th open level; 64 levels pass.
            if (++depth > kMaxJsonDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;   // unbalanced text is the parser's to refuse
        }
    }
    return false;
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) { return Parse<Json>(text, error); }
std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error) {
    return Parse<OrderedJson>(text, error);
}

std::optional<std::string> MemberText(const Json& value, std::string_view key) { return Member(value, key); }
std::optional<std::string> MemberText(const OrderedJson& value, std::string_view key) { return Member(value, key); }

std::string DumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string DumpJson(const OrderedJson& value, int indent) {
    return value.dump(indent, ' ', false, OrderedJson::error_handler_t::replace);
}

} // namespace engine
