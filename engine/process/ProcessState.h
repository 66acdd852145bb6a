// ProcessState: every piece of state the program keeps for the whole process, outside any
// engine, each registered beside its own definition, and the one reset that puts all of it back
// as a fresh start of the program finds it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ProcessState {
public:
    // Ranks: the reset goes from the lowest rank up, the reverse of the order in which a run of
    // the game brings its state into being — the services first, then the state the game keeps
    // on them, the registries of objects last, since releasing their objects may still reach
    // into the others. Each piece takes its band plus its place in it.
    static constexpr int kServices = 100;
    static constexpr int kGameState = 200;
    static constexpr int kRegistries = 300;

    struct Entry {
        std::string_view name;          // the class that keeps the state
        int rank = 0;                   // lower ranks are reset first; equal ranks by name
        void (*reset)() = nullptr;      // back to what a fresh start of the program finds
        std::string (*describe)() = nullptr;   // the current value as text, read without changing it
    };

    // A piece of state joins the reset for the whole process by having one of these defined
    // beside it, in the .cpp that defines the state, so whatever links the state links its
    // registration too. Constructed during static initialisation; it only files its entry.
    class Registrar {
    public:
        explicit Registrar(const Entry& entry);
    };

    // Reset
    // Every registered piece in rank order. Meant for when no engine runs (before one is made,
    // after it has gone): the scene objects a piece holds are forgotten, never destroyed.
    static void ResetAll();

    // Queries
    [[nodiscard]] static std::vector<Entry> Registered();   // in the order ResetAll takes them
};

} // namespace engine
