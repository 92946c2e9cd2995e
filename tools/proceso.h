#pragma once
// Runs another program and reads what it prints, with no shell in between: each argument
// reaches it as given, whatever quotes or spaces a folder name holds.
#include <string>
#include <vector>

namespace proceso {

// argv[0] is the program's path. Standard output is returned whole; standard error is
// dropped. Empty when the program cannot be started.
std::string salidaDe(const std::vector<std::string>& argv);

} // namespace proceso
