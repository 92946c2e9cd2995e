#include "platform/services/Log.h"

#include <cstdio>

namespace {
bool capturing = false;
bool echo = true;
bool quietWhileCapturing = true;
std::vector<std::string> lines;
} // namespace

void Log::write(std::string_view line) {
    if (capturing) lines.emplace_back(line);
    if (echo && !(capturing && quietWhileCapturing)) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
}

void Log::startCapture(bool quiet) {
    capturing = true;
    quietWhileCapturing = quiet;
    lines.clear();
}

void Log::stopCapture() {
    capturing = false;
    lines.clear();
}

const std::vector<std::string>& Log::captured() {
    return lines;
}

bool Log::contains(std::string_view fragment) {
    for (const auto& l : lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::setEcho(bool on) {
    echo = on;
}
