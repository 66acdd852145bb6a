#include "engine/store/TemporaryFolder.h"

#include <atomic>
#include <string>
#include <system_error>

#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

// The process id and a count keep folders apart across processes running at once (two builds'
// tests on one machine) and within one process.
TemporaryFolder::TemporaryFolder(std::string_view label) {
    static std::atomic<int> counter{0};
    path = fs::temp_directory_path() /
           ("gallop-" + std::string(label) + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ignored;
    fs::remove_all(path, ignored);
    fs::create_directories(path, ignored);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

} // namespace engine
