#pragma once
// One diagnostic line at a time, to stderr; tests capture the lines instead.
#include <string>
#include <string_view>
#include <vector>

class Log {
public:
    static void write(std::string_view line);

    // While capturing, lines are kept in memory (and still go to stderr unless quiet).
    static void startCapture(bool quiet = true);
    static void stopCapture();
    static const std::vector<std::string>& captured();
    static bool contains(std::string_view fragment);
    // stderr output on or off (the prefs command line keeps its output clean).
    static void setEcho(bool on);
};
