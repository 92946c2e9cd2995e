#include "tools/colorDominante.h"

#include <unordered_map>

ColorDominante colorDominante(int ancho, int alto, const std::vector<uint8_t>& rgba) {
    ColorDominante d;
    const std::size_t n =
        static_cast<std::size_t>(ancho > 0 ? ancho : 0) * static_cast<std::size_t>(alto > 0 ? alto : 0);
    if (n == 0 || rgba.size() < n * 4) return d;
    std::unordered_map<uint32_t, std::size_t> cuenta;
    std::size_t mayor = 0;
    uint32_t cual = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const uint32_t c = static_cast<uint32_t>(rgba[i * 4]) << 16 |
                           static_cast<uint32_t>(rgba[i * 4 + 1]) << 8 | rgba[i * 4 + 2];
        const std::size_t k = ++cuenta[c];
        if (k > mayor) {
            mayor = k;
            cual = c;
        }
    }
    d.r = static_cast<uint8_t>(cual >> 16);
    d.g = static_cast<uint8_t>(cual >> 8);
    d.b = static_cast<uint8_t>(cual);
    d.proporcion = static_cast<double>(mayor) / static_cast<double>(n);
    return d;
}
