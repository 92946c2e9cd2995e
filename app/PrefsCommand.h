#pragma once
// `carril prefs ...`: look at and change the save data from a terminal.
#include <filesystem>
#include <iosfwd>
#include <string>

struct PrefsCommand {
    std::string action; // list, get, set, reset
    std::string key;
    std::string type;
    std::string value;
    bool yes = false;
};

int runPrefsCommand(const PrefsCommand& cmd, const std::filesystem::path& file, std::istream& in,
                    std::ostream& out, std::ostream& err);
