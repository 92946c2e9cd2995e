#include "platform/render/Png.h"

#include <png.h>

#include <cstdio>

namespace png {

namespace {
void append(png_structp p, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
    out->insert(out->end(), data, data + size);
}
void flushNothing(png_structp) {}
} // namespace

std::vector<uint8_t> encode(int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> file;
    // The cast makes the product a size_t, not an int. A 2x2 image needs 16 bytes; extra bytes are
    // ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return file;
    png_structp p = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!p) return file;
    png_infop info = png_create_info_struct(p);
    // libpng reports errors by jumping back here, so a failure in any later call frees both
    // structs and returns an empty vector, not a partial file.
    if (!info || setjmp(png_jmpbuf(p))) {
        png_destroy_write_struct(&p, info ? &info : nullptr);
        return {};
    }
    png_set_write_fn(p, &file, &append, &flushNothing);
    png_set_IHDR(p, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(p, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(p, info);
    for (int y = 0; y < height; ++y) png_write_row(p, rgba.data() + static_cast<std::size_t>(y) * width * 4);
    png_write_end(p, nullptr);
    png_destroy_write_struct(&p, &info);
    return file;
}

bool write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    const std::vector<uint8_t> file = encode(width, height, rgba);
    if (file.empty()) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // fclose comes first so the file is closed even after a short write, and its result counts
    // because buffered bytes may fail at that point.
    return std::fclose(f) == 0 && ok;
}

bool read(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    rgba = std::move(pixels);
    return true;
}

} // namespace png
