#pragma once
// The classes whose statics outlive a screen, each registered once from its own source file
// with how to put it back to a fresh process's values and how to write it out:
//     namespace { const bool registrado = ProcessState::add({"juego", &juego::restablecer,
//                                                            &juego::volcarEstado}); }
// Tests reset them all between cases; --dump-state writes every one that has a dump.
// The engine's own modules reset with Engine::reset instead.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

class ProcessState {
public:
    struct Entry {
        std::string name;
        std::function<void()> reset;
        // Empty for state nobody needs to read back.
        std::function<nlohmann::json()> dump;
    };
    // False (and a log line) for a name already registered.
    static bool add(Entry entry);
    static void resetAll();
    // One member per entry with a dump, under its name.
    static nlohmann::json dumpAll();
    static std::vector<std::string> names();
};
