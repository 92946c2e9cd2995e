// The command line's options as the game builds them, parsed in the process.
#include "app/opciones.h"
#include "fuzz/objetivos.h"
#include "support.h"

#include <gtest/gtest.h>

namespace {

bool acepta(std::vector<std::string> args) {
    args.insert(args.begin(), "carril");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    auto l = construirLineaDeOrdenes();
    try {
        l->app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError&) {
        return false;
    }
    return true;
}

TEST(LineaDeOrdenes, BadValuesAreRefusedAndGoodOnesTaken) {
    struct Caso {
        std::vector<std::string> args;
        bool aceptada;
    };
    const Caso casos[] = {
        {{"--headless", "--level", "3", "--mode", "1", "--autoplay"}, true},
        {{"--frames", "0"}, true},
        {{"--frames", "-1"}, false},
        {{"--frames", "1e3"}, false},
        {{"--mode", "4"}, false},
        {{"--max-seconds", "0"}, false},
        {{"--max-seconds", "nan"}, false},
        {{"--max-seconds", "inf"}, false},
        {{"--frame-time", "2"}, false},
        {{"--screenshot", "x.jpg"}, false},
        {{"--screenshot", "x.PNG"}, true},
        {{"--sound-out", "x.mp3"}, false},
        {{"--screenshot-at", "nunca"}, false},
        {{"--record", "r.txt"}, true},
        {{"balance", "--seeds", "0"}, false},
        {{"balance", "--jobs", "3", "--levels", "0-3"}, true},
        {{"soak", "--minutes", "0.5"}, false},
        {{"soak", "--minutes", "30"}, true},
    };
    for (const Caso& c : casos) {
        std::string t;
        for (const auto& a : c.args) t += a + " ";
        SCOPED_TRACE(t);
        EXPECT_EQ(acepta(c.args), c.aceptada);
    }
}

// The fuzzer's seeds pass its checks, so a run starts from inputs that do.
TEST(LineaDeOrdenes, FuzzSeedsPassTheTarget) {
    const objetivosFuzz::Objetivo* objetivo = nullptr;
    for (const auto& o : objetivosFuzz::todos())
        if (o.nombre == "lineaDeOrdenes") objetivo = &o;
    ASSERT_NE(objetivo, nullptr);
    const std::filesystem::path semillas =
        std::filesystem::path(CARRIL_CASOS_FUZZ).parent_path() / "semillas" / "lineaDeOrdenes";
    int vistas = 0;
    for (const auto& f : std::filesystem::directory_iterator(semillas)) {
        SCOPED_TRACE(f.path().string());
        std::ifstream in(f.path(), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(objetivo->probar(bytes.data(), bytes.size()), 0);
        ++vistas;
    }
    EXPECT_GT(vistas, 0) << "the seeds are where the fuzzer looks for them";
}

} // namespace
