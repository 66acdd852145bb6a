// StoreCommand: `gallop store`, the settings store for designers and tests — dump every key
// with its kind and value, or set one key.
#pragma once

#include <string>
#include <vector>

namespace headless {

// gallop store dump [--data-dir DIR] [--json] | store set KEY int|float|text VALUE [--data-dir DIR].
// Without --data-dir: the desktop game's own data folder. Returns the process exit code.
int StoreCommand(const std::vector<std::string>& args);

} // namespace headless
