#pragma once
// A small plot drawer for reports: lines and bars on axes with numbered ticks, written as PNG
// through the game's own writer. Titles and axis names belong to the page that shows the plot.
#include <cstdint>
#include <string>
#include <vector>

class grafico {
public:
    struct Color {
        uint8_t r, g, b;
    };
    grafico(int ancho, int alto);

    // The data's range on each axis; ticks are numbered at the ends and in between (none
    // along x for marcasX 0, for bars that name their own).
    void ejes(float xMin, float xMax, float yMin, float yMax, int marcasX = 5, int marcasY = 5);
    // A number under every `cada`-th x, such as the level each bar stands for.
    void nombresX(const std::vector<float>& xs, const std::vector<int>& numeros, int cada = 1);
    void linea(const std::vector<float>& xs, const std::vector<float>& ys, Color c);
    // One bar per x, centred on it, `ancho` in x units.
    void barras(const std::vector<float>& xs, const std::vector<float>& ys, float ancho, Color c);

    bool guardar(const std::string& ruta) const;
    // What a pixel holds, for the tests.
    Color pixel(int x, int y) const;
    // Where a data point lands in pixels.
    int columna(float x) const;
    int fila(float y) const;

private:
    void punto(int x, int y, Color c);
    void rectangulo(int x0, int y0, int x1, int y1, Color c);
    void segmento(int x0, int y0, int x1, int y1, Color c);
    void numero(float v, int x, int y, bool centrado);

    int ancho_, alto_;
    std::vector<uint8_t> rgba_;
    float xMin_ = 0, xMax_ = 1, yMin_ = 0, yMax_ = 1;
    static constexpr int margenIzq = 60, margenDer = 20, margenArriba = 20, margenAbajo = 40;
};
