#include "platform/core/ProcessState.h"

#include "platform/services/Log.h"

namespace {
std::vector<ProcessState::Entry>& entries() {
    // Built on first use, so static initialisers in other source files can register before this
    // file's own statics are set up.
    static std::vector<ProcessState::Entry> list;
    return list;
}
} // namespace

bool ProcessState::add(Entry entry) {
    for (const Entry& e : entries())
        if (e.name == entry.name) {
            Log::warn("engine", "process state: " + entry.name + " registered twice; ignored");
            return false;
        }
    entries().push_back(std::move(entry));
    return true;
}

void ProcessState::resetAll() {
    for (const Entry& e : entries())
        if (e.reset) e.reset();
}

nlohmann::json ProcessState::dumpAll() {
    nlohmann::json out = nlohmann::json::object();
    for (const Entry& e : entries())
        if (e.dump) out[e.name] = e.dump();
    return out;
}

std::vector<std::string> ProcessState::names() {
    std::vector<std::string> out;
    for (const Entry& e : entries()) out.push_back(e.name);
    return out;
}
