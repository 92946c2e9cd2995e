#pragma once
// What the fuzzers feed: each target takes any bytes as one kind of outside input and must
// neither crash nor break its own round trip. The same functions replay the kept cases in
// the normal test suite, so a crash found once stays fixed.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace objetivosFuzz {

struct Objetivo {
    std::string_view nombre;
    // Always 0, as the fuzzer wants; a broken property aborts.
    int (*probar)(const uint8_t* datos, std::size_t tamano);
};

// Every target, by the name of its folder of kept cases (fuzz/casos/NAME).
const std::vector<Objetivo>& todos();

} // namespace objetivosFuzz
