#pragma once
// Writing frames as PNG files (screenshots) through libpng: 8-bit RGBA, every row with the
// "sub" filter (rendered frames have long runs of one colour, which it turns into zeros).
#include <cstdint>
#include <string>
#include <vector>

namespace png {
// RGBA8 rows from the top. False if the file cannot be written.
bool write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
// The whole file in memory (empty if the image cannot be encoded).
std::vector<uint8_t> encode(int width, int height, const std::vector<uint8_t>& rgba);
} // namespace png
