#include "platform/services/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <memory>
#include <mutex>

namespace {
struct Pendiente {
    Log::Level level;
    std::string text;
};

struct Estado {
    std::mutex mutex;
    bool capturing = false;
    bool echo = true;
    bool verbose = false;
    bool quietWhileCapturing = true;
    std::vector<std::string> lines;
    std::shared_ptr<spdlog::logger> terminal;
    std::shared_ptr<spdlog::logger> file;
    // Lines from before the log file opened (the window and the sound start first), so the
    // file tells the whole run; capped, since a run may never open one.
    std::vector<Pendiente> pending;
};

constexpr size_t maxPending = 256;
// Two files of a megabyte each: enough for many runs, never a full disk.
constexpr size_t fileBytes = 1024 * 1024;
constexpr size_t oldFiles = 1;

Estado& estado() {
    // Built on first use, so logging also works from the initializers of other static objects.
    static Estado e;
    return e;
}

spdlog::level::level_enum nivel(Log::Level l) {
    switch (l) {
    case Log::Level::debug:
        return spdlog::level::debug;
    case Log::Level::info:
        return spdlog::level::info;
    case Log::Level::warning:
        return spdlog::level::warn;
    case Log::Level::error:
        return spdlog::level::err;
    }
    return spdlog::level::err;
}

// Echo wins over verbose: with echo off, nothing is shown even when verbose is on. Needs
// e.terminal to exist already.
void ajustarTerminal(Estado& e) {
    e.terminal->set_level(!e.echo     ? spdlog::level::off
                          : e.verbose ? spdlog::level::debug
                                      : spdlog::level::warn);
}

spdlog::logger& terminal(Estado& e) {
    if (!e.terminal) {
        e.terminal = std::make_shared<spdlog::logger>(
            "carril", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        e.terminal->set_pattern("%^%l%$: %v");
        ajustarTerminal(e);
    }
    return *e.terminal;
}
} // namespace

void Log::write(Level level, std::string_view module, std::string_view message) {
    Estado& e = estado();
    std::string text;
    text.reserve(module.size() + 2 + message.size());
    text.append(module).append(": ").append(message);
    std::lock_guard lock(e.mutex);
    if (e.capturing) e.lines.push_back(text);
    if (!(e.capturing && e.quietWhileCapturing)) terminal(e).log(nivel(level), text);
    // The move comes last because the steps above still need text. Once 256 lines wait, newer ones
    // are not queued, so the file begins with the earliest.
    if (e.file)
        e.file->log(nivel(level), text);
    else if (e.pending.size() < maxPending)
        e.pending.push_back({level, std::move(text)});
}

void Log::startCapture(bool quiet) {
    Estado& e = estado();
    std::lock_guard lock(e.mutex);
    e.capturing = true;
    e.quietWhileCapturing = quiet;
    e.lines.clear();
}

void Log::stopCapture() {
    Estado& e = estado();
    std::lock_guard lock(e.mutex);
    e.capturing = false;
    // Captured lines are dropped here, so a test reads them before stopping.
    e.lines.clear();
}

const std::vector<std::string>& Log::captured() {
    return estado().lines;
}

bool Log::contains(std::string_view fragment) {
    for (const auto& l : estado().lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::setEcho(bool on) {
    Estado& e = estado();
    std::lock_guard lock(e.mutex);
    e.echo = on;
    // Creates the logger if no line was written yet; ajustarTerminal() dereferences it.
    terminal(e);
    ajustarTerminal(e);
}

void Log::setVerbose(bool on) {
    Estado& e = estado();
    std::lock_guard lock(e.mutex);
    e.verbose = on;
    terminal(e);
    ajustarTerminal(e);
}

bool Log::openFile(const std::filesystem::path& file, std::string& error) {
    Estado& e = estado();
    std::lock_guard lock(e.mutex);
    try {
        auto sink =
            std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), fileBytes, oldFiles);
        // Assigned only after the sink opens, so a failure leaves the previous file and the
        // waiting lines in place.
        e.file = std::make_shared<spdlog::logger>("carril-file", std::move(sink));
    } catch (const std::exception& ex) {
        error = ex.what();
        return false;
    }
    e.file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    // A new spdlog logger starts at info and would drop debug lines, so this precedes the replay.
    e.file->set_level(spdlog::level::debug);
    // Every line reaches the disk as it is written: the game may be ended by a signal.
    e.file->flush_on(spdlog::level::debug);
    // Replayed lines carry the time of this call, not of their writing.
    for (const Pendiente& p : e.pending) e.file->log(nivel(p.level), p.text);
    e.pending.clear();
    return true;
}

void Log::closeFile() {
    Estado& e = estado();
    std::lock_guard lock(e.mutex);
    if (e.file) e.file->flush();
    // From here write() queues lines again, and the next openFile() receives them.
    e.file.reset();
}
