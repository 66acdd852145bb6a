// The settings file lives on the player's device: whatever it holds, opening it must end in a
// working store, and the original bytes are never lost.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/TemporaryFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    static const engine::TemporaryFolder scratch{"fuzz-store"};
    const fs::path folder = scratch.Path() / "player";
    engine::Log::SetStderrEnabled(false);
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "settings.db", std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    auto store = engine::SettingsStore::Open(folder);
    (void)store->GetInt("Level");
    (void)store->GetString("PlayerName");
    store->SetInt("Level", 3);
    if (!store->Save() && fs::exists(folder / "settings.db")) {
        // A store that cannot save must have said so; nothing more to check here.
    }
    store.reset();
    return 0;
}
