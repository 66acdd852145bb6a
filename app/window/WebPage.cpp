#include "app/window/WebPage.h"

#ifdef __EMSCRIPTEN__

#include <algorithm>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <nlohmann/json.hpp>

#include "app/window/UiView.h"
#include "app/window/Window.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"

namespace desktop {

namespace {

constexpr size_t kKeptFrames = 3600;   // frame times kept for the page's median (a minute at 60 Hz)

// What the page's script reads between two frames. The engine and the view belong to the window's
// frame loop, whose stack the browser keeps for as long as the page runs; Detach forgets them.
struct PageReading {
    engine::Engine* engine = nullptr;
    const UiView* view = nullptr;
    float pixelsPerPoint = 1.f;
    int width = 0, height = 0;    // the window's pixels
    std::vector<float> frameMs;   // from each frame to the next since the last reset, milliseconds
    std::vector<float> workMs;    // the work of each of those frames, milliseconds
    double lastFrameAt = 0.0;     // the page's clock at the last frame, milliseconds (0: none since the reset)
    std::string lastScene;
    std::string answer;           // the last state handed out, kept until the next call
};

PageReading& Reading() {
    static PageReading reading;
    return reading;
}

float Median(std::vector<float> values) {
    if (values.empty()) return 0.f;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The window as large as the page in CSS pixels (its drawable that many times the device's pixel
// ratio, which SDL reads again on each resize). The canvas's CSS size is set here too, since SDL
// sets it only when the ratio is not 1, and one left from another ratio would stretch the picture.
void FitToPage(Window& window) {
    const int width = EM_ASM_INT({ return Math.max(1, Math.round(window.innerWidth)); });
    const int height = EM_ASM_INT({ return Math.max(1, Math.round(window.innerHeight)); });
    int w = 0, h = 0;
    SDL_GetWindowSize(window.Handle(), &w, &h);
    if (w == width && h == height) return;
    SDL_SetWindowSize(window.Handle(), width, height);
    emscripten_set_element_css_size("#canvas", width, height);
}

void Keep(std::vector<float>& kept, double value) {
    if (kept.size() < kKeptFrames) kept.push_back(static_cast<float>(value));
}

} // namespace

void WebPage::Attach(engine::Engine& engine) {
    Reading().engine = &engine;
    engine.App().SetUrlHandler([](const std::string& url) {
        EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
    });
    engine.App().SetFileHandler([](const std::string& path) {
        EM_ASM(
            {
                const path = UTF8ToString($0);
                const blob = new Blob([FS.readFile(path)], {type : 'image/jpeg'});
                const link = document.createElement('a');
                link.href = URL.createObjectURL(blob);
                link.download = path.split('/').pop();
                link.click();
                setTimeout(() => URL.revokeObjectURL(link.href), 10000);
            },
            path.c_str());
    });
}

void WebPage::Detach(engine::Engine& engine) {
    engine.App().SetUrlHandler(nullptr);
    engine.App().SetFileHandler(nullptr);
    Reading() = PageReading{};
}

void WebPage::FrameDone(engine::Engine& engine, const UiView& view, Window& window, double workSeconds) {
    PageReading& reading = Reading();
    reading.view = &view;
    reading.pixelsPerPoint = window.PixelsPerPoint();
    reading.width = window.Width();
    reading.height = window.Height();
    const double now = emscripten_get_now();
    if (reading.lastFrameAt > 0.0) Keep(reading.frameMs, now - reading.lastFrameAt);
    reading.lastFrameAt = now;
    Keep(reading.workMs, workSeconds * 1000.0);
    FitToPage(window);
    const std::string& scene = engine.ActiveScene().Name();
    if (scene != reading.lastScene && !engine.ActiveSceneFresh()) {
        reading.lastScene = scene;
        // When each scene first reached the screen, on the page's own clock.
        EM_ASM(
            {
                Module.gallopSceneShown = Module.gallopSceneShown || {};
                const name = UTF8ToString($0);
                if (!(name in Module.gallopSceneShown)) Module.gallopSceneShown[name] = performance.now();
            },
            scene.c_str());
    }
}

} // namespace desktop

// The page's readings, called from its script between frames.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* gallop_state() {
    desktop::PageReading& reading = desktop::Reading();
    nlohmann::json state = nlohmann::json::object();
    if (reading.engine) {
        engine::Engine& engine = *reading.engine;
        state["scene"] = engine.ActiveScene().Name();
        state["coins"] = engine.Store().GetInt("totalCoins");
        state["level"] = engine.Store().GetInt("Level");
        state["frames"] = engine.Time().FrameCount();
        state["gameSeconds"] = engine.Time().GameSeconds();
        state["paused"] = engine.App().IsPaused();
        state["width"] = reading.width;
        state["height"] = reading.height;
        state["frameMedianMs"] = desktop::Median(reading.frameMs);
        state["workMedianMs"] = desktop::Median(reading.workMs);
        state["framesTimed"] = reading.frameMs.size();
        // What is drawn, bottom first, with its middle in CSS pixels: texts, and buttons named
        // "parent/name" with their size.
        nlohmann::json texts = nlohmann::json::array(), buttons = nlohmann::json::array();
        if (reading.view) {
            const float toCss = 1.f / std::max(reading.pixelsPerPoint, 0.01f);
            for (const desktop::UiElement& e : reading.view->Elements()) {
                const float x = (e.min.x + e.max.x) * 0.5f * toCss, y = (e.min.y + e.max.y) * 0.5f * toCss;
                if (e.text && !e.text->empty()) texts.push_back({{"text", *e.text}, {"x", x}, {"y", y}});
                if (e.shape == desktop::UiShape::Button && e.object) {
                    const engine::SceneObject* parent = e.object->Parent();
                    buttons.push_back({{"name", (parent ? parent->Name() + "/" : std::string()) + e.object->Name()},
                                       {"x", x},
                                       {"y", y},
                                       {"w", (e.max.x - e.min.x) * toCss},
                                       {"h", (e.max.y - e.min.y) * toCss}});
                }
            }
        }
        state["texts"] = std::move(texts);
        state["buttons"] = std::move(buttons);
    }
    reading.answer = state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return reading.answer.c_str();
}

EMSCRIPTEN_KEEPALIVE void gallop_reset_frame_times() {
    desktop::PageReading& reading = desktop::Reading();
    reading.frameMs.clear();
    reading.workMs.clear();
    reading.lastFrameAt = 0.0;
}

// Writes one whole-number key and saves, as the level select and the tools do.
EMSCRIPTEN_KEEPALIVE int gallop_store_set_int(const char* key, int value) {
    engine::Engine* engine = desktop::Reading().engine;
    if (!engine) return 0;
    engine->Store().SetInt(key, value);
    return engine->Store().Save() ? 1 : 0;
}

} // extern "C"

#else

namespace desktop {

void WebPage::Attach(engine::Engine&) {}
void WebPage::Detach(engine::Engine&) {}
void WebPage::FrameDone(engine::Engine&, const UiView&, Window&, double) {}

} // namespace desktop

#endif
