#pragma once
// The device's preferred language as a lower-case two-letter code ("de"), or "" if unknown.
#include <optional>
#include <string>

namespace SystemLanguage {
std::string code();
// Tests set the language the device reports.
inline std::optional<std::string> forced;
} // namespace SystemLanguage
