#pragma once
// Writing frames as PNG files (screenshots), with no image library: 8-bit RGBA, one IDAT of
// zlib data made of deflate blocks with fixed Huffman codes and a small LZ77 search.
#include <cstdint>
#include <string>
#include <vector>

namespace png {
// RGBA8 rows from the top. False if the file cannot be written.
bool write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
// The whole file in memory.
std::vector<uint8_t> encode(int width, int height, const std::vector<uint8_t>& rgba);

uint32_t crc32(const uint8_t* data, std::size_t size, uint32_t crc = 0);
uint32_t adler32(const uint8_t* data, std::size_t size, uint32_t adler = 1);
// A zlib stream of `data` (what an IDAT chunk holds).
std::vector<uint8_t> deflate(const std::vector<uint8_t>& data);
} // namespace png
