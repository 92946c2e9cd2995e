#pragma once
// Writing frames as PNG files (screenshots) and reading back pictures through libpng: 8-bit RGBA, every row
// with the "sub" filter (rendered frames have long runs of one colour, which it turns into zeros).
#include <cstdint>
#include <string>
#include <vector>

namespace png {
// RGBA8 rows from the top. False if the file cannot be written.
bool write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
// An 8-bit picture of any colour type as RGBA8 rows from the top; false if the file is
// missing or not a PNG.
bool read(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba);
// The whole file in memory (empty if the image cannot be encoded).
std::vector<uint8_t> encode(int width, int height, const std::vector<uint8_t>& rgba);
} // namespace png
