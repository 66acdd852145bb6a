#include "engine/process/ProcessState.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {

// A function's own static, so the registrars of every object file find it made, whichever
// order the linker starts them in.
std::vector<ProcessState::Entry>& Entries() {
    static std::vector<ProcessState::Entry> entries;
    return entries;
}

} // namespace

ProcessState::Registrar::Registrar(const Entry& entry) { Entries().push_back(entry); }

void ProcessState::ResetAll() {
    for (const Entry& entry : Registered()) entry.reset();
}

std::vector<ProcessState::Entry> ProcessState::Registered() {
    std::vector<Entry> ordered = Entries();
    // Static initialisation files the entries in no set order; the ranks give the reset its own.
    std::sort(ordered.begin(), ordered.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.rank, a.name) < std::tie(b.rank, b.name);
    });
    return ordered;
}

} // namespace engine
