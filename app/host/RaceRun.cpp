/*
 * Holds what a recorded race needs to be replayed and compared, and turns it into one line of JSON
 * and back. RunText and ParseRun must agree on every field's name and shape; ReadRunFile and
 * WriteRunFile put them to work on files. While parsing, faults gather in a Reader that keeps the
 * first one, and a run is handed back only if there was none. On replay, frame times and finger
 * state are looked up by frame index, and OutcomeDifference compares the two results.
 */
#include "app/host/RaceRun.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace host {

void FrameTimes::Add(double seconds) {
    // Equality is exact, so nothing is rounded: 0.02, 0.02, 0.03 become the stretches {0.02, 2}
    // and {0.03, 1}.
    if (!stretches.empty() && stretches.back().seconds == seconds) ++stretches.back().frames;
    else stretches.push_back({seconds, 1});
}

// cursorStart is the number of frames before the stretch at cursor. With {0.02, 3} and {0.03, 2},
// index 4 steps over the first stretch and gives 0.03, index 5 runs off the end and gives the
// fallback, and index 1 after that starts again from the front. The cursor moves although the
// method is const, so one FrameTimes should not be read by two threads at once.
double FrameTimes::At(int64_t index, double fallback) const {
    // Frames are read in order, so the walk starts where the last one ended.
    if (index < cursorStart) cursor = 0, cursorStart = 0;
    while (cursor < stretches.size() && index >= cursorStart + stretches[cursor].frames) {
        cursorStart += stretches[cursor].frames;
        ++cursor;
    }
    return cursor < stretches.size() ? stretches[cursor].seconds : fallback;
}

int64_t FrameTimes::Count() const {
    int64_t count = 0;
    for (const Stretch& s : stretches) count += s.frames;
    return count;
}

std::string BoardText(const std::vector<std::string>& board) {
    std::string text;
    for (size_t i = 0; i < board.size(); ++i) text += (i ? ", " : "") + board[i];
    return text;
}

// Names only the first difference, replayed value first; the frame count comes last, so it is
// reported only when board, clock and deaths agree.
std::optional<std::string> OutcomeDifference(const RunOutcome& recorded, const RunOutcome& replayed) {
    if (replayed.board != recorded.board) return "board " + BoardText(replayed.board) + " against " + BoardText(recorded.board);
    if (replayed.clock != recorded.clock) return "clock " + replayed.clock + " against " + recorded.clock;
    if (replayed.deaths != recorded.deaths)
        return std::to_string(replayed.deaths) + " deaths against " + std::to_string(recorded.deaths);
    if (replayed.frames != recorded.frames)
        return std::to_string(replayed.frames) + " frames against " + std::to_string(recorded.frames);
    return std::nullopt;
}

bool RaceRun::FingerDownAt(int64_t frame) const {
    // Finds the first moment after this frame; the one before it is in force. With down at 10 and
    // up at 25, frame 9 is up, 10 to 24 are down and 25 is up again. If a frame has several
    // moments, the last one counts. The list must be sorted by frame.
    const auto after = std::upper_bound(finger.begin(), finger.end(), frame,
                                        [](int64_t f, const FingerMoment& m) { return f < m.frame; });
    return after != finger.begin() && std::prev(after)->down;
}

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kKind = "gallop race run";

Json FingerJson(const std::vector<FingerMoment>& finger) {
    Json out = Json::array();
    // Gives pairs such as [10,1], the shape ReadFinger takes back.
    for (const FingerMoment& m : finger) out.push_back({m.frame, m.down ? 1 : 0});
    return out;
}

// Reading: every field is checked for its kind, so a bad file is refused with what is wrong.
struct Reader {
    // Only a reference: the parsed JSON must outlive the Reader.
    const Json& json;
    std::string error;

    // Both a missing field and one that will not convert end in Fail, so calls can be chained with
    // && and error looked at once afterwards.
    template <class T>
    bool Get(const char* name, T& into) {
        const auto it = json.find(name);
        if (it == json.end()) return Fail(std::string("no \"") + name + "\"");
        try {
            into = it->template get<T>();
        } catch (const nlohmann::json::exception&) {
            return Fail(std::string("\"") + name + "\" is not what a run holds there");
        }
        return true;
    }
    bool Fail(std::string why) {
        // Later faults do not replace the first.
        if (error.empty()) error = std::move(why);
        return false;
    }
};

bool ReadFrameTimes(Reader& r, FrameTimes& into) {
    std::vector<std::pair<double, int64_t>> stretches;
    if (!r.Get("frame_times", stretches)) return false;
    for (const auto& [seconds, frames] : stretches) {
        // The negated range would turn away a NaN as well. A negative frame count would send
        // cursorStart backwards in At.
        if (!(seconds >= 0.0 && seconds <= 1.0) || frames <= 0) return r.Fail("\"frame_times\" holds a frame time out of range");
        into.AddStretch({seconds, frames});
    }
    return true;
}

bool ReadFinger(Reader& r, std::vector<FingerMoment>& into) {
    std::vector<std::pair<int64_t, int>> moments;
    if (!r.Get("finger", moments)) return false;
    int64_t last = -1;
    for (const auto& [frame, down] : moments) {
        // Equal frames may follow each other but a lower one may not, since FingerDownAt searches
        // by halving.
        if (frame < 0 || frame < last || (down != 0 && down != 1)) return r.Fail("\"finger\" moments are out of order or not 0 and 1");
        into.push_back({frame, down == 1});
        last = frame;
    }
    return true;
}

} // namespace

std::string RunText(const RaceRun& run) {
    Json out;
    out["kind"] = kKind;
    out["version"] = RaceRun::kVersion;
    out["set"] = run.set;
    out["level"] = run.level;
    out["seed"] = run.seed;
    out["course"] = run.course;
    out["start_after"] = run.startAfterSeconds;
    out["paced"] = run.paced;
    Json times = Json::array();
    for (const FrameTimes::Stretch& s : run.frameTimes.Stretches()) times.push_back({s.seconds, s.frames});
    out["frame_times"] = times;
    out["finger"] = FingerJson(run.finger);
    out["outcome"] = {{"board", run.outcome.board}, {"clock", run.outcome.clock}, {"deaths", run.outcome.deaths},
                      {"frames", run.outcome.frames}};
    return out.dump() + "\n";
}

RunRead ParseRun(const std::string& text) {
    // With exceptions turned off, text that is not JSON comes back as a discarded value.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return {std::nullopt, "not a race run (not a JSON object)"};
    if (json.value("kind", std::string()) != kKind) return {std::nullopt, "not a race run (no \"kind\": \"gallop race run\")"};
    Reader r{json, {}};
    int version = 0;
    // Checked before the other fields, so a file of another version is refused for its version and
    // not for some field it lacks. If the version itself cannot be read, that fault stays in
    // r.error and is the one reported.
    if (r.Get("version", version) && version != RaceRun::kVersion)
        return {std::nullopt, "a race run of version " + std::to_string(version) + "; this build reads version " +
                                  std::to_string(RaceRun::kVersion)};
    RaceRun run;
    // Stops at the first field that fails; the chain's own value is dropped because r.error tells
    // the result.
    r.Get("set", run.set) && r.Get("level", run.level) && r.Get("seed", run.seed) && r.Get("course", run.course) &&
        r.Get("start_after", run.startAfterSeconds) && r.Get("paced", run.paced) && ReadFrameTimes(r, run.frameTimes) &&
        ReadFinger(r, run.finger);
    if (r.error.empty()) {
        const auto outcome = json.find("outcome");
        if (outcome == json.end() || !outcome->is_object()) r.Fail("no \"outcome\"");
        else {
            // A Reader of its own lets faults inside the outcome be reported with "outcome: " in
            // front.
            Reader o{*outcome, {}};
            o.Get("board", run.outcome.board) && o.Get("clock", run.outcome.clock) && o.Get("deaths", run.outcome.deaths) &&
                o.Get("frames", run.outcome.frames);
            if (!o.error.empty()) r.Fail("outcome: " + o.error);
        }
    }
    // The range checks run only without an earlier fault, so a field that was not read is not
    // judged by its default.
    if (r.error.empty() && run.set != "normal" && run.set != "winter" && run.set != "free") r.Fail("\"set\" is not normal, winter or free");
    if (r.error.empty() && run.level < 1) r.Fail("\"level\" is below 1");
    if (r.error.empty() && !(run.startAfterSeconds >= 0.0 && run.startAfterSeconds <= 3600.0)) r.Fail("\"start_after\" is out of range");
    if (!r.error.empty()) return {std::nullopt, r.error};
    return {std::move(run), {}};
}

RunRead ReadRunFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, path.string() + ": cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    RunRead read = ParseRun(text.str());
    if (!read.run) read.error = path.string() + ": " + read.error;
    return read;
}

std::optional<std::string> WriteRunFile(const std::filesystem::path& path, const RaceRun& run) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return path.string() + ": cannot be written";
    out << RunText(run);
    // Closing writes out what is still buffered, so the check below also catches a write that
    // fails at the very end.
    out.close();
    if (!out) return path.string() + ": cannot be written";
    return std::nullopt;
}

} // namespace host
