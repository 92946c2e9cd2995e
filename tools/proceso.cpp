#include "tools/proceso.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace proceso {

std::string salidaDe(const std::vector<std::string>& argv) {
    if (argv.empty()) return {};
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&acciones, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t hijo = 0;
    const int error = posix_spawn(&hijo, args[0], &acciones, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    close(tubo[1]);
    std::string salida;
    if (error == 0) {
        std::array<char, 4096> b;
        for (;;) {
            const ssize_t n = read(tubo[0], b.data(), b.size());
            if (n > 0) {
                salida.append(b.data(), static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            break;
        }
        int estado = 0;
        while (waitpid(hijo, &estado, 0) < 0 && errno == EINTR) {
        }
    }
    close(tubo[0]);
    return salida;
}

} // namespace proceso
