// CourseWatch: the window's eye on a designer's course folder — a saved course file rebuilds
// the level being raced, and a file with an error keeps the last good course racing and shows
// the error over the game until the file is mended.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace desktop {

// Looks a file over costs a stat: five looks a second answer a save well within half a second.
inline constexpr double kCourseLookSeconds = 0.2;   // seconds between looks at the files

enum class OnSave { Rebuild, OnlyShow };   // OnlyShow: a tool whose race must run on as it started

class CourseWatch {
public:
    // Reads every course file of the folder once, so that each set as it stands is the last good one.
    CourseWatch(std::filesystem::path folder, OnSave onSave);
    ~CourseWatch();
    CourseWatch(const CourseWatch&) = delete;
    CourseWatch& operator=(const CourseWatch&) = delete;

    // Each frame, with the seconds of any clock that moves on: every kCourseLookSeconds it compares
    // each file's time and size with the last look's. When one changed and every file reads well,
    // a race scene that is up is built anew on the courses as they now stand; the error of a file
    // that does not read shows over whatever scene is up.
    void Poll(engine::Engine& engine, double seconds);

    // The error shown, without the folder: "normal.json: level 2: step 3: 'gap' must ..."; empty when none.
    [[nodiscard]] const std::string& Error() const { return error; }
    [[nodiscard]] int Rebuilds() const { return rebuilds; }

private:
    struct Stamp {
        std::filesystem::file_time_type written{};
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    static constexpr size_t kFiles = 3;   // normal, winter, free

    [[nodiscard]] Stamp StampOf(size_t file) const;
    // Reads every file; the first error, or empty.
    [[nodiscard]] std::string ReadAll() const;
    void Rebuild(engine::Engine& engine);

    std::filesystem::path folder;
    OnSave onSave;
    std::array<Stamp, kFiles> stamps{};
    double lastLook = -1e9;   // seconds, of the clock Poll is given
    std::string error;
    bool errorShown = false;   // at the last look
    int rebuilds = 0;
};

} // namespace desktop
