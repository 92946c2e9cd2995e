#pragma once
// Diagnostic lines, each with a level and the module that wrote it. The terminal shows
// warnings and errors (every level when verbose); a log file, once opened, keeps every line.
// Tests capture the lines instead, as "module: message".
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class Log {
public:
    enum class Level { debug, info, warning, error };

    static void write(Level level, std::string_view module, std::string_view message);
    static void debug(std::string_view module, std::string_view message) {
        write(Level::debug, module, message);
    }
    static void info(std::string_view module, std::string_view message) {
        write(Level::info, module, message);
    }
    static void warn(std::string_view module, std::string_view message) {
        write(Level::warning, module, message);
    }
    static void error(std::string_view module, std::string_view message) {
        write(Level::error, module, message);
    }

    // While capturing, lines of every level are kept in memory (and still go to the terminal
    // unless quiet).
    static void startCapture(bool quiet = true);
    static void stopCapture();
    static const std::vector<std::string>& captured();
    static bool contains(std::string_view fragment);

    // Terminal output on or off (benchmarks keep their output clean).
    static void setEcho(bool on);
    // The terminal shows every level, not only warnings and errors.
    static void setVerbose(bool on);
    // Appends every later line to `file` (and the lines written before it, which are kept
    // until a file opens). False with `error` when the file cannot be opened.
    static bool openFile(const std::filesystem::path& file, std::string& error);
    static void closeFile();
};
