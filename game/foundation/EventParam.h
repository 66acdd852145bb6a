// EventParam: the loosely typed parameters an event carries; empty for most events,
// otherwise one integer or one text.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace game {

using EventParam = std::variant<int, std::string>;
using EventParams = std::vector<EventParam>;

} // namespace game
