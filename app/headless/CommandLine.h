// CommandLine: reading the numbers the tools' options take; a text that is not wholly a
// number gives nothing, so the command can say so and show its usage.
#pragma once

#include <optional>
#include <string>

namespace headless {

std::optional<long long> ParseInteger(const std::string& text);
std::optional<double> ParseNumber(const std::string& text);

} // namespace headless
