// gallop: the game's one executable. Hosts hold no game rules; they feed the engine and draw it.
#include <cstdio>
#include <filesystem>
#include <string>

#include "content/GameContent.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    engine::EngineConfig config;
    config.dataFolder = std::filesystem::temp_directory_path() / "gallop";
    engine::Engine engine(config);
    content::RegisterScenes(engine);
    const std::string& first = engine.Scenes().FirstScene();
    if (first.empty()) {
        std::printf("gallop: engine booted; no scene is registered yet.\n");
        return 0;
    }
    engine.LoadSceneNow(first);
    return 0;
}
