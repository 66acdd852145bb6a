// StoreDurability: whether a settings store's saves must survive the machine going down.
#pragma once

namespace engine {

// Kept: a save survives a crash or a kill of the process, and a power cut loses at most the last
// saves. Throwaway: for a store in a folder deleted when the run ends (a tool's scratch race),
// whose file no one reads again — no save waits for the disk, and a crash may lose any of them.
enum class StoreDurability { Kept, Throwaway };

} // namespace engine
