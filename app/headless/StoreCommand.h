// StoreCommand: `gallop store`, the settings store for designers and tests — dump every key
// with its kind and value, or set one key.
#pragma once

namespace host {
struct Command;
}

namespace headless {

// gallop store dump and gallop store set; without --data-dir, the desktop game's own data folder.
extern const host::Command kStoreDumpCommand;
extern const host::Command kStoreSetCommand;

} // namespace headless
