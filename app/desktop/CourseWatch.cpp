#include "app/desktop/CourseWatch.h"

#include <system_error>
#include <utility>

#include "content/course/CourseFiles.h"
#include "content/scenes/CourseErrorBanner.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/Strings.h"
#include "game/progression/GameTool.h"

namespace desktop {

namespace {

constexpr const char* kSets[] = {"normal", "winter", "free"};

// A set's file name and the kind it is read as.
std::pair<std::string, content::CourseKind> SetFile(size_t set) { return *content::CourseSetFile(kSets[set]); }

bool RaceIsUp(engine::Engine& engine) {
    const std::string& scene = engine.Scenes().ActiveSceneName();
    return scene == game::Strings::mainScene || scene == game::Strings::freeModeScene;
}

} // namespace

CourseWatch::CourseWatch(std::filesystem::path folder, OnSave onSave) : folder(std::move(folder)), onSave(onSave) {
    content::KeepLastGoodCourses(true);
    for (size_t i = 0; i < kFiles; ++i) stamps[i] = StampOf(i);
    error = ReadAll();
}

CourseWatch::~CourseWatch() { content::KeepLastGoodCourses(false); }

CourseWatch::Stamp CourseWatch::StampOf(size_t file) const {
    // A file that is gone for a moment (an editor saving by renaming) stamps as nothing, and so as changed.
    std::error_code failed;
    const std::filesystem::path path = folder / SetFile(file).first;
    Stamp stamp;
    stamp.written = std::filesystem::last_write_time(path, failed);
    if (failed) return {};
    stamp.size = std::filesystem::file_size(path, failed);
    return failed ? Stamp{} : stamp;
}

std::string CourseWatch::ReadAll() const {
    std::string first;
    for (size_t set = 0; set < kFiles; ++set) {
        const auto [name, kind] = SetFile(set);
        const std::string path = (folder / name).string();
        (void)content::ReadCourseFile(path, kind);   // a file that reads well becomes the last good one
        const auto now = content::ReadCourseFileAsItStands(path, kind);
        if (now->set || !first.empty()) continue;
        // The folder is the designer's own; the file's name says which of its files is wrong.
        std::string prefix = (folder / "x").string();   // the folder as the paths read, one separator after it
        prefix.pop_back();
        first = now->error.rfind(prefix, 0) == 0 ? now->error.substr(prefix.size()) : now->error;
    }
    return first;
}

void CourseWatch::Poll(engine::Engine& engine, double seconds) {
    if (seconds - lastLook < kCourseLookSeconds) return;
    lastLook = seconds;
    bool changed = false;
    for (size_t i = 0; i < kFiles; ++i) {
        const Stamp now = StampOf(i);
        changed = changed || now != stamps[i];
        stamps[i] = now;
    }
    if (changed) {
        error = ReadAll();
        if (!error.empty()) engine::Log::Warning("course file: " + error);
        else if (onSave == OnSave::Rebuild) Rebuild(engine);
    }
    // Again at every look: a scene that came in since (the menu, the next race) has no box of its own yet.
    if (!error.empty() || errorShown) content::ShowCourseError(engine, error);
    errorShown = !error.empty();
}

void CourseWatch::Rebuild(engine::Engine& engine) {
    if (!RaceIsUp(engine)) return;   // the next race reads the files as they stand
    engine::Log::Info("courses saved: the race starts again on them");
    // As the race's own restart does: a skin tried for the race goes back, the stored level stays.
    game::GameTool::RestoreSkin();
    engine.Scenes().LoadScene(engine.Scenes().ActiveSceneName());
    ++rebuilds;
}

} // namespace desktop
