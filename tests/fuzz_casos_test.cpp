// Every input a fuzzer ever crashed or broke a round trip with is kept in fuzz/casos/TARGET
// and replayed here on every test run, so the fault stays mended.
#include "fuzz/objetivos.h"
#include "support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

TEST(CasosFuzz, EveryKeptInputStillPasses) {
    const std::filesystem::path casos = CARRIL_CASOS_FUZZ;
    for (const auto& o : objetivosFuzz::todos()) {
        const auto dir = casos / std::string(o.nombre);
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& f : std::filesystem::directory_iterator(dir)) {
            SCOPED_TRACE(f.path().string());
            std::ifstream in(f.path(), std::ios::binary);
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
            EXPECT_EQ(o.probar(bytes.data(), bytes.size()), 0);
        }
    }
    Prefs::close();
    restablecerTodo();
}
