#include "platform/services/DataDir.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

std::filesystem::path DataDir::resolve(const std::optional<std::filesystem::path>& overrideDir) {
    if (overrideDir && !overrideDir->empty()) return *overrideDir;
    auto env = [](const char* name) -> const char* {
        const char* v = std::getenv(name);
        return v && *v ? v : nullptr;
    };
    if (const char* d = env("CARRIL_DATA_DIR")) return d;
    if (const char* x = env("XDG_DATA_HOME")) return std::filesystem::path(x) / "carril";
    if (const char* h = env("HOME")) return std::filesystem::path(h) / ".local" / "share" / "carril";
    return std::filesystem::current_path() / "carril-data";
}

bool DataDir::lock(const std::filesystem::path& dir, std::string& why) {
    // Kept open for the life of the process: the lock goes with it, however it ends.
    static int held = -1;
    if (held >= 0) return true;
    const std::filesystem::path file = dir / lockName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        char buf[32] = {};
        const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
        ::close(fd);
        if (e != EWOULDBLOCK) return true;
        std::string pid(buf, n > 0 ? static_cast<size_t>(n) : 0);
        while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
        why = "another Carril is already playing with the saved game in " + dir.string() +
              (pid.empty() ? std::string() : " (process " + pid + ")") +
              "; close it first, so that neither overwrites the other's progress";
        return false;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t w = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    held = fd;
    return true;
}
