#include "engine/device/Json.h"

namespace engine {

namespace {

template <typename J>
std::optional<J> Parse(std::string_view text) {
    J parsed = J::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

template <typename J>
std::optional<std::string> Member(const J& value, std::string_view key) {
    if (!value.is_object()) return std::nullopt;
    const auto it = value.find(key);
    if (it == value.end()) return std::nullopt;
    if (it->is_string()) return it->template get<std::string>();
    return it->dump(-1, ' ', false, J::error_handler_t::replace);
}

} // namespace

std::optional<Json> ParseJson(std::string_view text) { return Parse<Json>(text); }
std::optional<OrderedJson> ParseOrderedJson(std::string_view text) { return Parse<OrderedJson>(text); }

std::optional<std::string> MemberText(const Json& value, std::string_view key) { return Member(value, key); }
std::optional<std::string> MemberText(const OrderedJson& value, std::string_view key) { return Member(value, key); }

std::string DumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string DumpJson(const OrderedJson& value, int indent) {
    return value.dump(indent, ' ', false, OrderedJson::error_handler_t::replace);
}

} // namespace engine
