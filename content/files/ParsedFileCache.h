// ParsedFileCache: what a data file parsed to, kept while the file's text stays the same. Every
// race scene reads the same course and ladder files; parsing them anew each race cost more than
// the rest of its set-up, and an edited file is still read as it now stands.
#pragma once

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

namespace content {

// The whole file as text; nothing when it cannot be read.
inline std::optional<std::string> ReadFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream read;
    read << in.rdbuf();
    return std::move(read).str();
}

template <class Load>
class ParsedFileCache {
public:
    // The parse of text filed under key: the one made last time when the text is unchanged.
    std::shared_ptr<const Load> Get(const std::string& key, std::string text,
                                    const std::function<Load(const std::string&)>& parse) {
        const std::lock_guard lock(guard);
        Entry& last = entries[key];
        if (!last.load || last.text != text) {
            last.load = std::make_shared<const Load>(parse(text));
            last.text = std::move(text);
        }
        return last.load;
    }

private:
    struct Entry {
        std::string text;
        std::shared_ptr<const Load> load;
    };
    std::mutex guard;
    std::map<std::string, Entry> entries;
};

} // namespace content
