#pragma once
// `carril ledger`: every transaction the game was handed, for a maintainer. Read-only.
#include <filesystem>
#include <iosfwd>

int runLedgerCommand(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
