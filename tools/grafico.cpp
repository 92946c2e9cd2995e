#include "tools/grafico.h"

#include "platform/render/Png.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// 3x5 digits, a minus and a point, row by row from the top, three bits a row.
constexpr uint8_t digitos[][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}, {0, 0, 7, 0, 0}, {0, 0, 0, 0, 2},
};
constexpr int escalaLetra = 2;
constexpr grafico::Color tinta{40, 40, 40};
constexpr grafico::Color reja{225, 225, 225};
} // namespace

grafico::grafico(int ancho, int alto)
    : ancho_(std::max(ancho, 1)), alto_(std::max(alto, 1)),
      rgba_(static_cast<std::size_t>(ancho_) * static_cast<std::size_t>(alto_) * 4, 255) {}

int grafico::columna(float x) const {
    const float t = xMax_ > xMin_ ? (x - xMin_) / (xMax_ - xMin_) : 0.5f;
    return margenIzq + static_cast<int>(std::lround(t * static_cast<float>(ancho_ - margenIzq - margenDer)));
}

int grafico::fila(float y) const {
    const float t = yMax_ > yMin_ ? (y - yMin_) / (yMax_ - yMin_) : 0.5f;
    return alto_ - margenAbajo -
           static_cast<int>(std::lround(t * static_cast<float>(alto_ - margenArriba - margenAbajo)));
}

void grafico::punto(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= ancho_ || y >= alto_) return;
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(ancho_) + static_cast<std::size_t>(x)) * 4;
    rgba_[i] = c.r;
    rgba_[i + 1] = c.g;
    rgba_[i + 2] = c.b;
    rgba_[i + 3] = 255;
}

grafico::Color grafico::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= ancho_ || y >= alto_) return {0, 0, 0};
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(ancho_) + static_cast<std::size_t>(x)) * 4;
    return {rgba_[i], rgba_[i + 1], rgba_[i + 2]};
}

void grafico::rectangulo(int x0, int y0, int x1, int y1, Color c) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) punto(x, y, c);
}

void grafico::segmento(int x0, int y0, int x1, int y1, Color c) {
    const int pasos = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
    for (int i = 0; i <= pasos; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(pasos);
        const int x = x0 + static_cast<int>(std::lround(t * static_cast<float>(x1 - x0)));
        const int y = y0 + static_cast<int>(std::lround(t * static_cast<float>(y1 - y0)));
        rectangulo(x, y, x + 1, y + 1, c);
    }
}

void grafico::numero(float v, int x, int y, bool centrado) {
    char b[32];
    const float a = std::fabs(v);
    std::snprintf(b, sizeof b, a >= 100 || a == std::floor(a) ? "%.0f" : a >= 10 ? "%.1f" : "%.2f", v);
    const std::string t = b;
    const int paso = 4 * escalaLetra;
    int x0 = centrado ? x - static_cast<int>(t.size()) * paso / 2 : x - static_cast<int>(t.size()) * paso;
    for (char ch : t) {
        const int k = ch == '-' ? 10 : ch == '.' ? 11 : ch - '0';
        if (k < 0 || k > 11) continue;
        for (int fy = 0; fy < 5; ++fy)
            for (int fx = 0; fx < 3; ++fx)
                if (digitos[k][fy] & (4 >> fx))
                    rectangulo(x0 + fx * escalaLetra, y + fy * escalaLetra,
                               x0 + fx * escalaLetra + escalaLetra - 1,
                               y + fy * escalaLetra + escalaLetra - 1, tinta);
        x0 += paso;
    }
}

void grafico::ejes(float xMin, float xMax, float yMin, float yMax, int marcasX, int marcasY) {
    xMin_ = xMin;
    xMax_ = xMax;
    yMin_ = yMin;
    yMax_ = yMax;
    marcasY = std::max(marcasY, 1);
    for (int i = 0; i <= marcasY; ++i) {
        const float v = yMin + (yMax - yMin) * static_cast<float>(i) / static_cast<float>(marcasY);
        const int y = fila(v);
        segmento(margenIzq, y, ancho_ - margenDer, y, reja);
        numero(v, margenIzq - 6, y - 5, false);
    }
    for (int i = 0; marcasX > 0 && i <= marcasX; ++i) {
        const float v = xMin + (xMax - xMin) * static_cast<float>(i) / static_cast<float>(marcasX);
        const int x = columna(v);
        segmento(x, alto_ - margenAbajo, x, alto_ - margenAbajo + 5, tinta);
        numero(v, x, alto_ - margenAbajo + 10, true);
    }
    segmento(margenIzq, margenArriba, margenIzq, alto_ - margenAbajo, tinta);
    segmento(margenIzq, alto_ - margenAbajo, ancho_ - margenDer, alto_ - margenAbajo, tinta);
}

void grafico::nombresX(const std::vector<float>& xs, const std::vector<int>& numeros, int cada) {
    for (std::size_t i = 0; i < std::min(xs.size(), numeros.size());
         i += static_cast<std::size_t>(std::max(cada, 1))) {
        const int x = columna(xs[i]);
        segmento(x, alto_ - margenAbajo, x, alto_ - margenAbajo + 5, tinta);
        numero(static_cast<float>(numeros[i]), x, alto_ - margenAbajo + 10, true);
    }
}

void grafico::linea(const std::vector<float>& xs, const std::vector<float>& ys, Color c) {
    const std::size_t n = std::min(xs.size(), ys.size());
    for (std::size_t i = 1; i < n; ++i)
        segmento(columna(xs[i - 1]), fila(ys[i - 1]), columna(xs[i]), fila(ys[i]), c);
}

void grafico::barras(const std::vector<float>& xs, const std::vector<float>& ys, float ancho, Color c) {
    const std::size_t n = std::min(xs.size(), ys.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int x0 = columna(xs[i] - ancho / 2), x1 = std::max(x0, columna(xs[i] + ancho / 2) - 1);
        if (fila(ys[i]) < fila(yMin_)) rectangulo(x0, fila(ys[i]), x1, fila(yMin_) - 1, c);
    }
}

bool grafico::guardar(const std::string& ruta) const {
    return png::write(ruta, ancho_, alto_, rgba_);
}
