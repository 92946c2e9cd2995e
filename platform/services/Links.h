#pragma once
// Opening a web address with the device's handler. Only https addresses are opened; anything
// else is refused with a log line. Headless, addresses are only recorded.
#include <functional>
#include <string>
#include <vector>

namespace Links {
// True when the address was handed to the device.
bool open(const std::string& url);
// The window backend installs the device's handler; Engine::reset goes back to recording.
void setOpener(std::function<bool(const std::string&)> opener);
// Every address handed over in this run, in order.
const std::vector<std::string>& opened();
bool isSafe(const std::string& url);
} // namespace Links
