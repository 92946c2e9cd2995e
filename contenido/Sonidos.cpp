#include "contenido/Sonidos.h"

#include "platform/core/Math.h"
#include "platform/services/Prefs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace sonidos {

namespace {

constexpr float dosPi = 2 * Mathf::PI;

// A generator of our own: the sounds are the same every run and never move the race's draws.
struct Azar {
    uint32_t estado;
    explicit Azar(uint32_t semilla) : estado(semilla ? semilla : 1) {}
    uint32_t siguiente() {
        estado ^= estado << 13;
        estado ^= estado >> 17;
        estado ^= estado << 5;
        return estado;
    }
    // [-1, 1]
    float ruido() { return static_cast<float>(siguiente() & 0xffffff) / 8388607.5f - 1; }
    int entre(int a, int b) { return a + static_cast<int>(siguiente() % static_cast<uint32_t>(b - a)); }
};

uint32_t semillaDe(const std::string& nombre) {
    uint32_t h = 2166136261u;
    for (char c : nombre) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

std::shared_ptr<AudioClip> hacer(const std::string& nombre, float duracion,
                                 const std::function<float(float t, float fase, Azar&)>& muestra) {
    static std::map<std::string, std::shared_ptr<AudioClip>> hechos;
    auto& c = hechos[nombre];
    if (c) return c;
    c = AudioClip::make(nombre, duracion);
    const int n = static_cast<int>(duracion * static_cast<float>(c->frequency));
    c->samples.resize(static_cast<std::size_t>(n));
    Azar azar(semillaDe(nombre));
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(c->frequency);
        c->samples[static_cast<std::size_t>(i)] = std::clamp(muestra(t, t / duracion, azar), -1.0f, 1.0f);
    }
    return c;
}

float ataque(float t, float segundos) {
    return std::min(1.0f, t / segundos);
}

// A short tone with a few harmonics, the shape of a beep or a chime.
float tono(float t, float hz, float brillo) {
    return std::sin(dosPi * hz * t) + brillo * 0.5f * std::sin(dosPi * 2 * hz * t) +
           brillo * 0.25f * std::sin(dosPi * 3 * hz * t);
}

// Noise through a one-pole low-pass: the rush of air.
struct Soplo {
    float y = 0;
    float operator()(Azar& a, float corte) {
        y += corte * (a.ruido() - y);
        return y;
    }
};

std::filesystem::path carpetaMusica() {
    if (!Prefs::isOpen() || Prefs::path().empty()) return {};
    return Prefs::path().parent_path() / "musica";
}

std::shared_ptr<AudioClip> tocar(const Score& s) {
    static std::map<std::string, std::shared_ptr<AudioClip>> tocadas;
    auto& c = tocadas[s.name];
    if (!c) c = Synth::later(s, carpetaMusica());
    return c;
}

// ---------------------------------------------------------------- composing

struct Acorde {
    int raiz; // MIDI key of the root, around the octave below middle C
    bool menor;
};

enum Canal { Melodia = 0, Acompanamiento = 1, Colchon = 2, Bajo = 3, Percusion = 9 };

struct Estilo {
    float pulsos = 96;
    bool energico = false;
    int melodia, acompanamiento, colchon, bajo;
};

struct Pieza {
    Score s;
    float negra;
    void nota(float pulso, float largo, int canal, int tecla, int fuerza) {
        s.notes.push_back({pulso * negra, largo * negra * 0.92f, canal, tecla, std::clamp(fuerza, 1, 127)});
    }
};

std::vector<int> tonosDe(const Acorde& a) {
    return {a.raiz, a.raiz + (a.menor ? 3 : 4), a.raiz + 7};
}

// The scale the melody walks: major or natural minor on the piece's tonic.
bool enEscala(int tecla, int tonica, bool menor) {
    static const int mayor[] = {0, 2, 4, 5, 7, 9, 11}, natural[] = {0, 2, 3, 5, 7, 8, 10};
    const int g = ((tecla - tonica) % 12 + 12) % 12;
    for (int x : menor ? natural : mayor)
        if (x == g) return true;
    return false;
}

// A phrase of four bars over the chords: chord tones on the strong beats, steps between.
std::vector<std::pair<float, std::pair<float, int>>> frase(const std::vector<Acorde>& acordes, int tonica,
                                                           bool menor, Azar& azar, bool energico) {
    static const std::vector<std::vector<std::pair<float, float>>> ritmos = {
        {{0, 1}, {1, 1}, {2, 1.5f}, {3.5f, 0.5f}},
        {{0, 1.5f}, {1.5f, 0.5f}, {2, 2}},
        {{0, 0.5f}, {0.5f, 0.5f}, {1, 1}, {2, 0.5f}, {2.5f, 0.5f}, {3, 1}},
        {{0, 2}, {2, 1}, {3, 1}},
        {{0.5f, 0.5f}, {1, 1}, {2, 0.5f}, {2.5f, 1.5f}},
        {{0, 3}, {3, 1}},
    };
    std::vector<std::pair<float, std::pair<float, int>>> notas;
    int tecla = tonica + 24;
    for (std::size_t compas = 0; compas < acordes.size(); ++compas) {
        const auto& r = ritmos[static_cast<std::size_t>(azar.entre(0, energico ? 5 : 6)) % ritmos.size()];
        const auto acordeTonos = tonosDe(acordes[compas]);
        for (auto [pulso, largo] : r) {
            const bool fuerte = pulso == 0 || pulso == 2;
            if (fuerte) {
                // The nearest chord tone to where the line is.
                int mejor = tecla, distancia = 99;
                for (int o = 12; o <= 36; o += 12)
                    for (int k : acordeTonos) {
                        const int d = std::abs(k + o - tecla) + (azar.entre(0, 3) == 0 ? 2 : 0);
                        if (d < distancia) distancia = d, mejor = k + o;
                    }
                tecla = mejor;
            } else {
                int paso = azar.entre(0, 2) ? 1 : 2;
                if (azar.entre(0, 2)) paso = -paso;
                int t = tecla + paso;
                while (!enEscala(t, tonica, menor)) t += paso > 0 ? 1 : -1;
                tecla = t;
            }
            tecla = std::clamp(tecla, tonica + 12, tonica + 31);
            notas.push_back({static_cast<float>(compas) * 4 + pulso, {largo, tecla}});
        }
    }
    // Phrases end on the tonic, held.
    if (!notas.empty()) {
        auto& ultima = notas.back();
        int t = tonica + 24;
        if (std::abs(t + 12 - ultima.second.second) < std::abs(t - ultima.second.second)) t += 12;
        ultima.second = {std::max(ultima.second.first, 1.5f), t};
    }
    return notas;
}

Score componer(const std::string& nombre, const Estilo& e, int tonica, bool menor,
               const std::vector<std::vector<Acorde>>& secciones, const std::string& forma) {
    Pieza p;
    p.negra = 60.0f / e.pulsos;
    p.s.name = nombre;
    p.s.programs = {
        {Melodia, e.melodia}, {Acompanamiento, e.acompanamiento}, {Colchon, e.colchon}, {Bajo, e.bajo}};
    Azar azar(semillaDe(nombre));
    // Each section letter keeps its tune, so the piece has themes that come back.
    std::map<char, std::vector<std::pair<float, std::pair<float, int>>>> temas;
    float compas = 0;
    for (char letra : forma) {
        const bool intro = letra == 'i';
        const auto& acordes = secciones[static_cast<std::size_t>(intro ? 0 : letra - 'A') % secciones.size()];
        if (!intro && !temas.count(letra)) temas[letra] = frase(acordes, tonica, menor, azar, e.energico);
        for (std::size_t c = 0; c < acordes.size(); ++c) {
            const float b = (compas + static_cast<float>(c)) * 4;
            const auto t = tonosDe(acordes[c]);
            // The pad holds the chord.
            for (int k : t) p.nota(b, 4, Colchon, k + 12, e.energico ? 52 : 58);
            // The accompaniment: broken chords when calm, driving eighths when not.
            if (e.energico) {
                for (int i = 0; i < 8; ++i) {
                    p.nota(b + i * 0.5f, 0.45f, Acompanamiento, t[0] + 12, i % 2 ? 64 : 80);
                    p.nota(b + i * 0.5f, 0.45f, Acompanamiento, t[2] + 12, i % 2 ? 60 : 74);
                }
            } else {
                const int orden[] = {0, 1, 2, 1, 0, 2, 1, 2};
                for (int i = 0; i < 8; ++i)
                    p.nota(b + i * 0.5f, 1.0f, Acompanamiento, t[static_cast<std::size_t>(orden[i])] + 24,
                           62);
            }
            // The bass.
            if (e.energico) {
                for (int i = 0; i < 8; ++i)
                    p.nota(b + i * 0.5f, 0.4f, Bajo, t[0] - 12 + (i == 7 ? 7 : 0), i % 2 ? 84 : 100);
            } else {
                p.nota(b, 1.5f, Bajo, t[0] - 12, 90);
                p.nota(b + 2, 1.5f, Bajo, t[2] - 24, 80);
                p.nota(b + 3.5f, 0.5f, Bajo, t[0] - 12, 70);
            }
            // The drums.
            if (e.energico) {
                for (int i = 0; i < 8; ++i) p.nota(b + i * 0.5f, 0.25f, Percusion, 42, i % 2 ? 60 : 85);
                p.nota(b, 0.5f, Percusion, 36, 110);
                p.nota(b + 1.5f, 0.5f, Percusion, 36, 90);
                p.nota(b + 2, 0.5f, Percusion, 36, 105);
                p.nota(b + 1, 0.5f, Percusion, 38, 105);
                p.nota(b + 3, 0.5f, Percusion, 38, 110);
                if (c == acordes.size() - 1) {
                    p.nota(b + 3.5f, 0.25f, Percusion, 45, 100);
                    p.nota(b + 3.75f, 0.25f, Percusion, 41, 100);
                }
                if (c == 0) p.nota(b, 2, Percusion, 49, intro ? 70 : 95);
            } else if (!intro) {
                for (int i = 0; i < 4; ++i) p.nota(b + i, 0.5f, Percusion, 51, i % 2 ? 45 : 58);
                p.nota(b, 0.5f, Percusion, 36, 70);
                p.nota(b + 2, 0.5f, Percusion, 37, 55);
            }
        }
        if (!intro)
            for (const auto& [pulso, n] : temas[letra])
                p.nota(compas * 4 + pulso, n.first, Melodia, n.second, e.energico ? 100 : 88);
        compas += static_cast<float>(acordes.size());
    }
    p.s.length = compas * 4 * p.negra;
    return p.s;
}

std::shared_ptr<AudioClip> sting(const std::string& nombre, int programa,
                                 const std::vector<std::tuple<float, float, int>>& notas, float largo) {
    Score s;
    s.name = nombre;
    s.programs = {{0, programa}, {1, 48}};
    for (auto [inicio, dura, tecla] : notas) {
        s.notes.push_back({inicio, dura, 0, tecla, 110});
        s.notes.push_back({inicio, dura, 1, tecla - 12, 80});
    }
    s.length = largo;
    s.gain = 2.5f;
    return tocar(s);
}

} // namespace

std::shared_ptr<AudioClip> click() {
    return hacer("click", 0.05f, [](float t, float, Azar& a) {
        return (0.6f * std::sin(dosPi * 1800 * t) + 0.3f * a.ruido()) * std::exp(-t * 120) * 0.7f;
    });
}

std::shared_ptr<AudioClip> efecto(const std::string& nombre) {
    if (nombre == "moneda")
        return hacer(nombre, 0.35f, [](float t, float, Azar&) {
            const float hz = t < 0.07f ? 988 : 1319;
            return 0.45f * tono(t, hz, 0.6f) * std::exp(-t * 9) * ataque(t, 0.003f);
        });
    if (nombre == "nitro") {
        Soplo s;
        return hacer(nombre, 0.9f, [s](float t, float x, Azar& a) mutable {
            const float corte = 0.05f + 0.4f * x;
            return 0.9f * s(a, corte) * std::sin(Mathf::PI * x) +
                   0.25f * std::sin(dosPi * (80 + 220 * x) * t) * (1 - x);
        });
    }
    if (nombre == "parachoques")
        return hacer(nombre, 0.5f, [](float t, float, Azar&) {
            return 0.45f * (std::sin(dosPi * 330 * t) + std::sin(dosPi * 495 * t)) * std::exp(-t * 6) *
                   ataque(t, 0.004f);
        });
    if (nombre == "reparacion")
        return hacer(nombre, 0.6f, [](float t, float, Azar&) {
            const float hz = t < 0.15f ? 523 : t < 0.3f ? 659 : 784;
            return 0.4f * tono(t, hz, 0.4f) * std::exp(-std::fmod(t, 0.15f) * 10) * ataque(t, 0.004f);
        });
    if (nombre == "golpeLeve") {
        Soplo s;
        return hacer(nombre, 0.25f, [s](float t, float, Azar& a) mutable {
            return (0.5f * std::sin(dosPi * 140 * t) + 0.4f * s(a, 0.3f)) * std::exp(-t * 22);
        });
    }
    if (nombre == "golpeFuerte") {
        Soplo s;
        return hacer(nombre, 0.5f, [s](float t, float, Azar& a) mutable {
            return (0.7f * std::sin(dosPi * (90 - 40 * t) * t) + 0.7f * s(a, 0.5f)) * std::exp(-t * 9);
        });
    }
    if (nombre == "choque") {
        Soplo s, vidrio;
        return hacer(nombre, 1.2f, [s, vidrio](float t, float, Azar& a) mutable {
            const float golpe =
                (0.9f * std::sin(dosPi * (70 - 30 * t) * t) + 1.2f * s(a, 0.6f)) * std::exp(-t * 5);
            const float cristales = t > 0.08f ? 0.35f * vidrio(a, 0.95f) * std::exp(-(t - 0.08f) * 4) *
                                                    (0.5f + 0.5f * std::sin(dosPi * 23 * t))
                                              : 0;
            return golpe + cristales;
        });
    }
    if (nombre == "rozon") {
        Soplo s;
        return hacer(nombre, 0.45f, [s](float, float x, Azar& a) mutable {
            return 1.6f * s(a, 0.08f + 0.3f * x) * std::sin(Mathf::PI * x) * std::sin(Mathf::PI * x);
        });
    }
    if (nombre == "semaforo")
        return hacer(nombre, 0.22f, [](float t, float x, Azar&) {
            return 0.5f * tono(t, 880, 0.3f) * ataque(t, 0.005f) * std::min(1.0f, (1 - x) * 10);
        });
    if (nombre == "salida")
        return hacer(nombre, 0.6f, [](float t, float x, Azar&) {
            return 0.55f * tono(t, 1760, 0.3f) * ataque(t, 0.005f) * std::min(1.0f, (1 - x) * 5);
        });
    if (nombre == "cambio") {
        Soplo s;
        return hacer(nombre, 0.18f, [s](float t, float, Azar& a) mutable {
            return (0.6f * std::sin(dosPi * 220 * t) * std::exp(-t * 60) +
                    0.5f * s(a, 0.4f) * std::exp(-t * 30));
        });
    }
    if (nombre == "embrague") {
        Soplo s;
        return hacer(nombre, 0.3f, [s](float t, float x, Azar& a) mutable {
            return 0.5f * s(a, 0.15f) * std::sin(Mathf::PI * x) + 0.2f * std::sin(dosPi * 60 * t) * (1 - x);
        });
    }
    if (nombre == "compra")
        return hacer(nombre, 0.9f, [](float t, float, Azar& a) {
            const float ka = t < 0.06f ? 0.6f * a.ruido() * std::exp(-t * 60) : 0;
            const float ching = t >= 0.08f
                                    ? 0.35f * (tono(t, 2093, 0.5f) + 0.7f * std::sin(dosPi * 2637 * t)) *
                                          std::exp(-(t - 0.08f) * 5)
                                    : 0;
            return ka + ching;
        });
    if (nombre == "rechazo")
        return hacer(nombre, 0.3f, [](float t, float, Azar&) {
            const float cuadrada = std::sin(dosPi * 150 * t) > 0 ? 1.0f : -1.0f;
            return 0.25f * cuadrada * (t < 0.12f || t > 0.16f ? 1.0f : 0.0f) * std::exp(-t * 4);
        });
    return AudioClip::make(nombre, 0.1f);
}

std::shared_ptr<AudioClip> victoria() {
    // A brass fanfare rising to the octave.
    return sting("sting_victoria", 61,
                 {{0, 0.18f, 72}, {0.2f, 0.18f, 76}, {0.4f, 0.18f, 79}, {0.6f, 1.2f, 84}, {0.6f, 1.2f, 76}},
                 2.4f);
}

std::shared_ptr<AudioClip> derrota() {
    // A trombone falling by half steps.
    return sting("sting_derrota", 57, {{0, 0.4f, 67}, {0.45f, 0.4f, 66}, {0.9f, 0.4f, 65}, {1.35f, 1.2f, 64}},
                 3.0f);
}

namespace {
// Firing pulses: a few harmonics with the odd ones strong, a little roughness per cycle.
std::shared_ptr<AudioClip> motor(const std::string& nombre, float brillo) {
    // A whole number of cycles, so the loop point cannot be heard.
    const float duracion = 40 / frecuenciaMotor;
    return hacer(nombre, duracion, [brillo](float t, float, Azar& a) {
        const float f = frecuenciaMotor;
        float s = 0;
        for (int h = 1; h <= 8; ++h) {
            const float peso = (h % 2 ? 1.0f : 0.55f) / std::pow(static_cast<float>(h), 1.6f - brillo);
            s += peso * std::sin(dosPi * f * static_cast<float>(h) * t + 0.3f * static_cast<float>(h));
        }
        const float pulso = 0.6f + 0.4f * std::pow(0.5f + 0.5f * std::sin(dosPi * f * t), 3.0f);
        return 0.32f * s * pulso + 0.03f * a.ruido() * brillo;
    });
}
} // namespace

std::shared_ptr<AudioClip> motorBajo() {
    return motor("motor_bajo", 0.2f);
}

std::shared_ptr<AudioClip> motorAlto() {
    return motor("motor_alto", 0.9f);
}

std::shared_ptr<AudioClip> nitroSoplido() {
    Soplo s;
    return hacer("nitro_soplido", 1.0f, [s](float t, float, Azar& a) mutable {
        // Starts and ends at the same hiss, so it loops.
        return 0.5f * s(a, 0.35f) * (0.85f + 0.15f * std::sin(dosPi * 7 * t));
    });
}

std::vector<Score> partiturasMenu() {
    const int C = 48, D = 50, E = 52, F = 53, G = 55, A = 57;
    // The garage: warm electric piano over strings, C major.
    Estilo garaje{88, false, 4, 0, 48, 33};
    std::vector<std::vector<Acorde>> sGaraje = {
        {{C, false}, {A, true}, {F, false}, {G, false}},
        {{D, true}, {G, false}, {E, true}, {A, true}},
        {{F, false}, {G, false}, {E, true}, {A, true}},
    };
    // The main menu: vibraphone over guitar, A minor.
    Estilo principal{96, false, 11, 24, 89, 32};
    std::vector<std::vector<Acorde>> sPrincipal = {
        {{A, true}, {F, false}, {C + 12, false}, {G, false}},
        {{D, true}, {A, true}, {F, false}, {E, false}},
        {{F, false}, {G, false}, {C + 12, false}, {E, false}},
    };
    return {componer("musica_garaje", garaje, 60, false, sGaraje, "iAABACAB"),
            componer("musica_menu", principal, 57, true, sPrincipal, "iAABBACAB")};
}

std::vector<Score> partiturasCarrera() {
    const int C = 48, D = 50, E = 52, F = 53, G = 55, A = 57, Bb = 46;
    // The highway: overdriven guitar, synth bass and a saw lead, E minor.
    Estilo autopista{132, true, 81, 29, 50, 38};
    std::vector<std::vector<Acorde>> sAutopista = {
        {{E, true}, {C, false}, {G, false}, {D, false}},
        {{A, true}, {C, false}, {E, true}, {D, false}},
        {{C, false}, {D, false}, {E, true}, {E, true}},
    };
    // The night run: synth brass and a square lead, D minor.
    Estilo noche{140, true, 80, 62, 90, 34};
    std::vector<std::vector<Acorde>> sNoche = {
        {{D, true}, {Bb, false}, {F, false}, {C, false}},
        {{G, true}, {D, true}, {A, false}, {A, false}},
        {{Bb, false}, {C, false}, {D, true}, {A, false}},
    };
    return {componer("musica_autopista", autopista, 52, true, sAutopista, "iAABBACABA"),
            componer("musica_noche", noche, 50, true, sNoche, "iAABBACABAC")};
}

std::vector<std::shared_ptr<AudioClip>> musicaMenu() {
    std::vector<std::shared_ptr<AudioClip>> out;
    for (const Score& s : partiturasMenu()) out.push_back(tocar(s));
    return out;
}

std::vector<std::shared_ptr<AudioClip>> musicaCarrera() {
    std::vector<std::shared_ptr<AudioClip>> out;
    for (const Score& s : partiturasCarrera()) out.push_back(tocar(s));
    return out;
}

} // namespace sonidos
