#include "contenido/PiezasCamino.h"

#include "contenido/Ensamblaje.h"
#include "contenido/Geometria.h"
#include "estado/Carrera.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "race/DestruirDetras.h"
#include "race/MovimientoTerreno.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using geometria::franja;
using geometria::talud;

// Lane bands across the road: each lane reaches halfway to its neighbours, the outer ones
// 1.1 m past their centre line (centres 3.5, 1.45, -1.45, -3.5).
constexpr float izquierdaCarril[4] = {4.6f, 2.475f, 0.0f, -2.475f};
constexpr float derechaCarril[4] = {2.475f, 0.0f, -2.475f, -4.6f};
constexpr float limites[3] = {2.475f, 0.0f, -2.475f};

constexpr float mitad = largoPieza * 0.5f;
// Where a changing road starts and ends its taper.
constexpr float inicioCuna = -20, finCuna = 20;
// The verge ends and the roadside edge (rail, fence, pavement...) begins.
constexpr float inicioBorde = 5.3f;

struct Banda {
    float der = 0, izq = 0;
};

Banda banda(const std::array<bool, 4>& abiertos) {
    int primero = -1, ultimo = -1;
    for (int i = 0; i < 4; ++i)
        if (abiertos[i]) {
            if (primero < 0) primero = i;
            ultimo = i;
        }
    if (primero < 0) return {};
    return {derechaCarril[ultimo], izquierdaCarril[primero]};
}

struct Perfil {
    Banda atras, delante;
    bool cambia() const { return atras.der != delante.der || atras.izq != delante.izq; }
    Banda en(float x) const {
        const float t = Mathf::clamp01((x - inicioCuna) / (finCuna - inicioCuna));
        return {Mathf::lerp(atras.der, delante.der, t), Mathf::lerp(atras.izq, delante.izq, t)};
    }
};

Perfil perfil(int tipo) {
    const FormaPieza f = formaPieza(tipo);
    return {banda(f.atras), banda(f.delante)};
}

// The x stops where the road changes direction of its edges.
std::vector<float> cortes(const Perfil& p) {
    if (!p.cambia()) return {-mitad, mitad};
    return {-mitad, inicioCuna, finCuna, mitad};
}

// A band-following strip offset from the asphalt edges; `lado` +1 the left edge, -1 the right.
void lineaBorde(Mesh& m, const Perfil& p, float desde, float ancho, int lado, float y, Color c) {
    const auto xs = cortes(p);
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        const Banda a = p.en(xs[i]), b = p.en(xs[i + 1]);
        if (lado > 0)
            franja(m, xs[i], xs[i + 1], a.izq - desde - ancho, a.izq - desde, b.izq - desde - ancho,
                   b.izq - desde, y, c);
        else
            franja(m, xs[i], xs[i + 1], a.der + desde, a.der + desde + ancho, b.der + desde,
                   b.der + desde + ancho, y, c);
    }
}

const Color blanco{0.95f, 0.95f, 0.95f, 1};
const Color naranja{0.95f, 0.45f, 0.08f, 1};
const Color metal{0.62f, 0.64f, 0.66f, 1};
const Color madera{0.45f, 0.3f, 0.16f, 1};
const Color piedra{0.5f, 0.47f, 0.43f, 1};

// What stands out of each zone's land along a piece: gantries over the highway, hay bales,
// palms on the promenade, the cliff above the mountain road.
void relieve(Mesh& m, const EstiloZona& e) {
    const float x0 = -mitad - solapePieza, x1 = mitad;
    switch (e.zona) {
    case Zona::Autopista: {
        // A sign gantry over the carriageway.
        for (float z : {7.4f, -7.4f}) m.addBox({0, 3.1f, z}, {0.3f, 6.2f + 2, 0.3f}, metal);
        m.addBox({0, 6.3f, 0}, {0.4f, 0.4f, 15.2f}, metal);
        const Color verde{0.05f, 0.4f, 0.22f, 1};
        for (float z : {3.4f, -2.6f}) {
            m.addBox({-0.1f, 5.3f, z}, {0.12f, 1.7f, 4.0f}, verde);
            m.addBox({-0.17f, 5.5f, z}, {0.02f, 0.22f, 3.0f}, blanco);
            m.addBox({-0.17f, 5.0f, z - 0.4f}, {0.02f, 0.22f, 2.0f}, blanco);
        }
        break;
    }
    case Zona::Rural:
        // Round hay bales in the fields.
        for (int i = 0; i < 4; ++i) {
            const float x = -28 + 17.0f * static_cast<float>(i),
                        z = (i % 2 ? 1.0f : -1.0f) * (18 + 6.0f * static_cast<float>(i % 3));
            m.addCylinder({x, 0.0f, z}, 0.8f, 1.3f, 2, 10, {0.86f, 0.74f, 0.38f, 1});
        }
        break;
    case Zona::Ciudad:
    case Zona::TransCiudad: {
        // Palms on the seafront promenade, leaning out over the sand.
        const Color tronco{0.5f, 0.38f, 0.25f, 1}, palma{0.18f, 0.5f, 0.24f, 1};
        for (float x : {-20.0f, 15.0f}) {
            const Vec3 base{x, -1, -10.5f};
            for (int k = 0; k < 5; ++k)
                m.addBox(base + Vec3{0, 0.9f + 1.6f * static_cast<float>(k), -0.12f * static_cast<float>(k)},
                         {0.32f, 1.7f, 0.32f}, tronco);
            const Vec3 copa = base + Vec3{0, 8.2f, -0.6f};
            for (int k = 0; k < 6; ++k) {
                const float a = 2 * Mathf::PI * static_cast<float>(k) / 6;
                m.addBox(copa + Vec3{std::cos(a) * 1.3f, -0.35f, std::sin(a) * 1.3f},
                         {0.5f + std::fabs(std::cos(a)) * 2.0f, 0.12f, 0.5f + std::fabs(std::sin(a)) * 2.0f},
                         palma);
            }
        }
        break;
    }
    case Zona::Montana: {
        // A cliff rises over the inner side, in ledges of two rock tones.
        const Color a = e.tierra, b = geometria::oscuro(e.tierra, 0.82f);
        talud(m, x0, x1, 14, 6, 17, 16, a);
        talud(m, x0, x1, 17, 16, 17.8f, 17, b);
        talud(m, x0, x1, 17.8f, 17, 21, 30, a);
        talud(m, x0, x1, 21, 30, 24, 34, b);
        break;
    }
    case Zona::Desierto:
    case Zona::MontanaNevada:
        break;
    }
}

// A flat quad turned to face `hacia`, one colour.
void cara(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 hacia, Color color) {
    const bool vuelta = Vec3::dot(Vec3::cross(b - a, c - a), hacia) < 0;
    if (vuelta) std::swap(b, d);
    m.addTriangle(a, b, c, color);
    m.addTriangle(a, c, d, color);
}

const Color hormigon{0.7f, 0.69f, 0.66f, 1};

// A bridge carrying a side road over the carriageway, on columns clear of the verges, its
// ramps of earth falling to the land on both sides.
void pasoElevado(Mesh& m, const EstiloZona& e) {
    // Low enough to sit in the chase view's band of sky from far off, high over the tallest lorry.
    const float x = 15, alto = 6.5f, largo = 50;
    m.addBox({x, alto, 0}, {9, 1.3f, largo}, hormigon);
    for (float dx : {-4.3f, 4.3f}) m.addBox({x + dx, alto + 1.05f, 0}, {0.35f, 0.8f, largo}, blanco);
    // A darker band along the deck's face, so its edge reads against a pale sky.
    m.addBox({x - 4.52f, alto - 0.3f, 0}, {0.05f, 0.45f, largo}, geometria::oscuro(hormigon, 0.55f));
    for (float z : {-11.0f, 11.0f}) {
        m.addBox({x, alto - 0.95f, z}, {7.5f, 0.6f, 1.6f}, hormigon);
        for (float dx : {-2.6f, 2.6f}) m.addBox({x + dx, 2.2f, z}, {1.1f, 8.0f, 1.1f}, hormigon);
    }
    for (float s : {-1.0f, 1.0f})
        talud(m, x - 5, x + 5, s * largo * 0.5f, alto + 0.65f, s * (largo * 0.5f + 14), -1,
              geometria::mezcla(e.suelo, e.lejano, 0.5f));
}

// The mountain closes over the road: a rock face with a concrete ring round the opening, and
// inside, walls and a vaulted roof with a line of lamps, up to where the road comes out.
void tunel(Mesh& m, const EstiloZona& e) {
    const float x0 = -30, x1 = 30, ancho = 6.3f, pared = 5.2f, techo = 6.6f;
    const Color roca = e.tierra, rocaOscura = geometria::oscuro(e.tierra, 0.8f);
    m.addBox({x0, 7.5f, 12.1f}, {1.6f, 17, 11.8f}, roca);
    m.addBox({x0, 4.5f, -10.1f}, {1.6f, 23, 7.8f}, rocaOscura);
    m.addBox({x0, 11.3f, 0}, {1.6f, 9.4f, 12.4f}, roca);
    // Ledges above the face break its top edge into a crag.
    m.addBox({x0 + 2, 17.5f, 5}, {3, 3, 16}, rocaOscura);
    m.addBox({x0 + 4, 20, 9}, {3, 3, 8}, roca);
    m.addBox({x0 + 1, 17, -6}, {2, 2, 9}, roca);
    const float xa = x0 - 0.95f;
    m.addBox({xa, techo + 0.45f, 0}, {0.3f, 0.9f, ancho * 2 + 1.6f}, hormigon);
    for (float s : {-1.0f, 1.0f})
        m.addBox({xa, techo * 0.5f, s * (ancho + 0.4f)}, {0.3f, techo, 0.8f}, hormigon);
    const Color muro{0.5f, 0.5f, 0.48f, 1}, zocalo{0.28f, 0.28f, 0.3f, 1}, boveda{0.24f, 0.24f, 0.27f, 1};
    for (float s : {-1.0f, 1.0f}) {
        const float z = s * ancho;
        const Vec3 dentro{0, 0, -s};
        cara(m, {x0, -0.1f, z}, {x1, -0.1f, z}, {x1, 1, z}, {x0, 1, z}, dentro, zocalo);
        cara(m, {x0, 1, z}, {x1, 1, z}, {x1, pared, z}, {x0, pared, z}, dentro, muro);
        cara(m, {x0, pared, z}, {x1, pared, z}, {x1, techo, s * 3.4f}, {x0, techo, s * 3.4f}, Vec3{0, -1, -s},
             boveda);
    }
    cara(m, {x0, techo, -3.4f}, {x1, techo, -3.4f}, {x1, techo, 3.4f}, {x0, techo, 3.4f}, {0, -1, 0}, boveda);
}

// The lamps along the tunnel's roof glow whatever the light.
void lamparasTunel(Mesh& m) {
    for (float x = -27; x < 30; x += 6) m.addBox({x, 6.5f, 0}, {1.6f, 0.12f, 0.5f}, {1, 0.9f, 0.62f, 1});
}

} // namespace

// Every sixth piece laid as the race goes on, counted by distance so no draw of the race's
// own is spent on it; the first pieces of a race never carry one.
bool llevaPaso(float recorrido) {
    return static_cast<long>(std::lround(recorrido / largoPieza)) % 6 == 3;
}

Mesh mallaPaso(const EstiloZona& e) {
    Mesh m;
    if (e.zona == Zona::Autopista) pasoElevado(m, e);
    if (e.zona == Zona::Montana) tunel(m, e);
    return m;
}

Mesh mallaPaisaje(const EstiloZona& e) {
    Mesh m;
    const float x0 = -mitad - solapePieza, x1 = mitad;
    switch (e.zona) {
    case Zona::Autopista:
        break;
    case Zona::Rural: {
        // Fields in strips, each its own crop.
        const Color cultivos[] = {e.tierra, e.lejano, geometria::oscuro(e.lejano, 0.8f),
                                  geometria::mezcla(e.tierra, e.lejano, 0.5f)};
        for (int lado : {1, -1})
            for (int i = 0; i < 7; ++i) {
                const float z0 = 9 + 8.6f * static_cast<float>(i), z1 = z0 + 8.6f;
                const Color c = cultivos[(i + (lado > 0 ? 0 : 2)) % 4];
                franja(m, x0, x1, lado > 0 ? z0 : -z1, lado > 0 ? z1 : -z0, lado > 0 ? z0 : -z1,
                       lado > 0 ? z1 : -z0, -0.97f, c);
            }
        break;
    }
    case Zona::Ciudad:
    case Zona::TransCiudad:
        // The beach and the sea on the outer side, the sea out to the horizon.
        franja(m, x0, x1, -30, -9, -30, -9, -0.97f, e.lejano);
        franja(m, x0, x1, -34, -30, -34, -30, -1.2f, geometria::mezcla(e.tierra, blanco, 0.45f));
        franja(m, x0, x1, -420, -34, -420, -34, -1.3f, e.tierra);
        // A paved square on the inner side.
        franja(m, x0, x1, 9, 70, 9, 70, -0.97f, geometria::oscuro(e.suelo, 0.9f));
        break;
    case Zona::Montana:
        break;
    case Zona::Desierto:
        // Dunes: long gentle ridges in two tones of sand on both sides.
        for (int lado : {1, -1})
            for (int i = 0; i < 3; ++i) {
                const float s = static_cast<float>(lado), z = 14 + 16.0f * static_cast<float>(i),
                            h = 1.4f + static_cast<float>(i);
                talud(m, x0, x1, s * z, -1, s * (z + 5), h, e.lejano);
                talud(m, x0, x1, s * (z + 5), h, s * (z + 12), -1, geometria::oscuro(e.lejano, 0.86f));
            }
        break;
    case Zona::MontanaNevada:
        // A frozen lake below the outer side, with a few lighter cracks.
        franja(m, x0, x1, -140, -16, -140, -16, -5.9f, e.tierra);
        for (int i = 0; i < 3; ++i) {
            const float z = -24 - 14.0f * static_cast<float>(i);
            franja(m, x0 + 8, x1 - 20, z - 0.3f, z, z - 3, z - 2.7f, -5.88f,
                   geometria::mezcla(e.tierra, blanco, 0.6f));
        }
        break;
    }
    return m;
}

FormaPieza formaPieza(int tipo) {
    using A = std::array<bool, 4>;
    const A cuatro{true, true, true, true}, tres{true, true, true, false}, medio{false, true, true, false},
        derecha{false, false, true, true}, izquierda{true, true, false, false};
    switch (tipo) {
    case 2:
        return {tres, tres, true};
    case 4:
        return {medio, medio, true};
    case 5:
        return {cuatro, tres, true};
    case 6:
        return {tres, cuatro, true};
    case 7:
        return {cuatro, medio, true};
    case 8:
        return {medio, cuatro, true};
    case 9:
        return {derecha, derecha, false};
    case 10:
        return {medio, medio, false};
    case 11:
        return {izquierda, izquierda, false};
    case 12:
        return {cuatro, derecha, false};
    case 13:
        return {derecha, cuatro, false};
    case 14:
        return {cuatro, medio, false};
    case 15:
        return {medio, cuatro, false};
    case 16:
        return {cuatro, izquierda, false};
    case 17:
        return {izquierda, cuatro, false};
    default:
        return {cuatro, cuatro, false};
    }
}

Mesh mallaAsfalto(int tipo, const EstiloZona& zona) {
    Mesh m;
    const Perfil p = perfil(tipo);
    const auto xs = cortes(p);
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        const Banda a = p.en(xs[i]), b = p.en(xs[i + 1]);
        franja(m, xs[i], xs[i + 1], a.der, a.izq, b.der, b.izq, 0, zona.asfalto);
    }
    // The overlap under the piece ahead, slightly lower so the two never fight. It has to be
    // ahead: the camera looks forward and down, so through the hairline where two pieces
    // meet it sees the ground under the farther piece, not under the nearer one.
    franja(m, mitad, mitad + solapePieza, p.delante.der, p.delante.izq, p.delante.der, p.delante.izq, -0.02f,
           zona.asfalto);

    // Solid edge lines, then dashes between two lanes that are both open at the dash.
    const float y = 0.012f;
    lineaBorde(m, p, 0.2f, 0.14f, +1, y, zona.lineas);
    lineaBorde(m, p, 0.2f, 0.14f, -1, y, zona.lineas);
    for (int k = 0; k < 3; ++k) {
        const float z = limites[k];
        const Color c = z == 0.0f ? zona.lineaCentral : zona.lineas;
        for (float x0 = -mitad + 2; x0 < mitad; x0 += 10) {
            const float x1 = x0 + 3;
            const Banda a = p.en(x0), b = p.en(x1);
            const float holgura = 1.2f;
            if (z - holgura < std::max(a.der, b.der) || z + holgura > std::min(a.izq, b.izq)) continue;
            m.addQuadUp({(x0 + x1) * 0.5f, y, z}, {3, 0, 0.12f}, c);
        }
    }
    return m;
}

Mesh mallaArcen(int tipo, const EstiloZona& zona) {
    Mesh m;
    const Perfil p = perfil(tipo);
    const auto xs = cortes(p);
    const float r = mitadAnchoFirme;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        const Banda a = p.en(xs[i]), b = p.en(xs[i + 1]);
        franja(m, xs[i], xs[i + 1], a.izq, r, b.izq, r, 0, zona.suelo);
        franja(m, xs[i], xs[i + 1], -r, a.der, -r, b.der, 0, zona.suelo);
    }
    franja(m, mitad, mitad + solapePieza, p.delante.izq, r, p.delante.izq, r, -0.02f, zona.suelo);
    franja(m, mitad, mitad + solapePieza, -r, p.delante.der, -r, p.delante.der, -0.02f, zona.suelo);

    // The road runs on an embankment; in the mountains a slope rises on the left and the
    // land falls away on the right.
    const bool montana = zona.zona == Zona::Montana || zona.zona == Zona::MontanaNevada;
    const float x0 = -mitad - solapePieza, x1 = mitad;
    const float yIzq = montana ? 6.0f : -1.0f, yDer = montana ? -6.0f : -1.0f;
    const Color lejos = zona.lejano;
    talud(m, x0, x1, r, 0, montana ? 14.0f : 9.0f, yIzq, geometria::mezcla(zona.suelo, lejos, 0.5f));
    talud(m, x0, x1, -(montana ? 12.0f : 9.0f), yDer, -r, 0, geometria::mezcla(zona.suelo, lejos, 0.5f));
    // Where the zone's own land (mallaPaisaje) lies, the plain land is left out, so no pixel of
    // it is drawn twice: fields on both sides, a square and a beach on the coast, the lake.
    const bool costa = zona.zona == Zona::Ciudad || zona.zona == Zona::TransCiudad;
    const bool campos = zona.zona == Zona::Rural;
    // Behind the mountain's cliff (mallaBordes) the high land is never seen.
    if (!costa && !campos && zona.zona != Zona::Montana)
        franja(m, x0, x1, montana ? 14.0f : 9.0f, 70, montana ? 14.0f : 9.0f, 70, yIzq, lejos);
    const float finDer = zona.zona == Zona::MontanaNevada ? -16.0f : -70.0f;
    if (!costa && !campos)
        franja(m, x0, x1, finDer, -(montana ? 12.0f : 9.0f), finDer, -(montana ? 12.0f : 9.0f), yDer, lejos);

    // Closed lanes of a median are grass, of roadworks hatched with chevrons on the verge.
    if (formaPieza(tipo).obras)
        for (float x = -mitad + 3; x < mitad; x += 6) {
            const Banda b = p.en(x);
            for (int lado : {+1, -1}) {
                const float borde = lado > 0 ? b.izq : b.der;
                const float libre = lado > 0 ? inicioBorde - borde : borde + inicioBorde;
                if (libre < 1.5f) continue;
                const float z = lado > 0 ? borde + libre * 0.5f : borde - libre * 0.5f;
                m.addQuadUp({x, 0.01f, z}, {1.2f, 0, libre - 0.6f}, {0.9f, 0.85f, 0.2f, 1});
            }
        }
    return m;
}

Mesh mallaBordes(int tipo, const EstiloZona& zona) {
    Mesh m;
    relieve(m, zona);
    const float zs[2] = {6.0f, -6.0f};
    switch (zona.borde) {
    case BordeCamino::Guardarrail:
        for (float z : zs) {
            m.addBox({0, 0.6f, z}, {largoPieza, 0.28f, 0.08f}, metal);
            for (float x = -mitad + 2; x < mitad; x += 4)
                m.addBox({x, 0.35f, z + (z > 0 ? 0.1f : -0.1f)}, {0.1f, 0.7f, 0.1f}, metal);
        }
        break;
    case BordeCamino::Cerca:
        for (float z : zs) {
            for (float x = -mitad + 1.5f; x < mitad; x += 3)
                m.addBox({x, 0.5f, z}, {0.12f, 1.0f, 0.12f}, madera);
            m.addBox({0, 0.75f, z}, {largoPieza, 0.1f, 0.05f}, madera);
            m.addBox({0, 0.4f, z}, {largoPieza, 0.1f, 0.05f}, madera);
        }
        break;
    case BordeCamino::Acera:
        for (float z : zs) {
            const float s = z > 0 ? 1.0f : -1.0f;
            m.addBox({0, 0.08f, s * 6.4f}, {largoPieza, 0.16f, 2.2f}, {0.68f, 0.67f, 0.64f, 1});
            m.addBox({0, 0.09f, s * 5.32f}, {largoPieza, 0.18f, 0.12f}, {0.85f, 0.85f, 0.82f, 1});
        }
        break;
    case BordeCamino::Roca:
        for (float z : zs)
            for (int i = 0; i < 14; ++i) {
                const float alto = 0.45f + 0.15f * static_cast<float>((i * 7) % 3);
                m.addBox({-mitad + 2.5f + 5.0f * static_cast<float>(i), alto * 0.5f, z}, {4.8f, alto, 0.5f},
                         piedra);
            }
        break;
    case BordeCamino::Ninguno:
        for (float z : zs)
            for (float x = -mitad + 5; x < mitad; x += 10) {
                m.addBox({x, 0.45f, z}, {0.1f, 0.9f, 0.1f}, blanco);
                m.addBox({x, 0.8f, z + (z > 0 ? -0.06f : 0.06f)}, {0.1f, 0.12f, 0.02f},
                         {0.9f, 0.1f, 0.1f, 1});
            }
        break;
    case BordeCamino::Nieve:
        for (float z : zs) {
            const float s = z > 0 ? 1.0f : -1.0f;
            geometria::talud(m, -mitad, mitad, s * 5.4f, 0, s * 6.0f, 0.7f, {0.96f, 0.97f, 1, 1});
            geometria::talud(m, -mitad, mitad, s * 6.0f, 0.7f, s * 6.8f, 0.1f, {0.9f, 0.92f, 0.97f, 1});
        }
        break;
    }

    // Roadworks: cones along the asphalt edge next to a closed lane, and striped boards
    // standing across the closed lanes.
    const FormaPieza f = formaPieza(tipo);
    if (f.obras) {
        const Perfil p = perfil(tipo);
        for (float x = -mitad + 2; x < mitad; x += 4) {
            const Banda b = p.en(x);
            for (int lado : {+1, -1}) {
                const float borde = lado > 0 ? b.izq : b.der;
                if (std::fabs(borde) > 4.4f) continue;
                const float z = borde + static_cast<float>(lado) * 0.3f;
                m.addCylinder({x, 0.2f, z}, 0.14f, 0.4f, 1, 8, naranja);
                m.addCylinder({x, 0.45f, z}, 0.07f, 0.12f, 1, 8, blanco);
            }
        }
        for (float x = -mitad + 7; x < mitad; x += 14) {
            const Banda b = p.en(x);
            for (int lado : {+1, -1}) {
                const float borde = lado > 0 ? b.izq : b.der;
                const float libre = lado > 0 ? inicioBorde - borde : borde + inicioBorde;
                if (libre < 1.5f) continue;
                const float z = lado > 0 ? borde + libre * 0.5f : borde - libre * 0.5f;
                m.addBox({x, 0.55f, z}, {0.08f, 0.35f, libre - 0.6f}, naranja);
                m.addBox({x, 0.2f, z + 0.5f * (libre - 0.9f)}, {0.1f, 0.4f, 0.1f}, blanco);
                m.addBox({x, 0.2f, z - 0.5f * (libre - 0.9f)}, {0.1f, 0.4f, 0.1f}, blanco);
            }
        }
    }
    return m;
}

void construirSuperficiePieza(GameObject& raiz, int tipo, Zona zona) {
    const EstiloZona& estilo = estiloZona(zona);
    const std::string clave = "pieza/" + estilo.nombre + "/" + std::to_string(tipo);
    GameObject* asfalto = ensamblaje::hijo(raiz, "Asfalto");
    ensamblaje::ponerMalla(
        *asfalto,
        ensamblaje::mallaCompartida(clave + "/asfalto", [&](Mesh& m) { m = mallaAsfalto(tipo, estilo); }),
        "asfalto", {1, 1, 1, 1})
        .castShadows = false;
    GameObject* arcen = ensamblaje::hijo(raiz, "Arcen");
    ensamblaje::ponerMalla(*arcen,
                           ensamblaje::mallaCompartida(clave + "/arcen",
                                                       [&](Mesh& m) {
                                                           // The zone's own land in the same draw as the
                                                           // verges, first: the plain land under a dune is
                                                           // then not shaded.
                                                           m = mallaPaisaje(estilo);
                                                           m.append(mallaArcen(tipo, estilo));
                                                       }),
                           "suelo", {1, 1, 1, 1})
        .castShadows = false;
    GameObject* bordes = ensamblaje::hijo(raiz, "Bordes");
    ensamblaje::ponerMalla(
        *bordes,
        ensamblaje::mallaCompartida(clave + "/bordes", [&](Mesh& m) { m = mallaBordes(tipo, estilo); }),
        "bordes", {1, 1, 1, 1});

    // The drivable surface: top at road level, from under the piece behind to a little past
    // the front end, so two pieces never leave a seam the car could drop into.
    const float desde = -largoPieza * 0.5f - solapePieza, hasta = largoPieza * 0.5f + 0.5f;
    auto& firme = ensamblaje::ponerCaja(raiz, {(desde + hasta) * 0.5f, -0.5f, 0},
                                        {hasta - desde, 1, mitadAnchoFirme * 2});
    firme.friction = 0.6f;
}

void construirPieza(GameObject& raiz, int tipo, Zona zona) {
    construirSuperficiePieza(raiz, tipo, zona);
    const EstiloZona& estilo = estiloZona(zona);
    if ((zona == Zona::Autopista || zona == Zona::Montana) && llevaPaso(carrera.recorrido)) {
        // Drawn only: the car drives under and through it, touching nothing.
        // Its object stands at the face the car meets first, so it is drawn before what it hides.
        const float frente = zona == Zona::Montana ? -30.0f : 10.5f;
        GameObject* paso = ensamblaje::hijo(raiz, "Paso", {frente, 0, 0});
        ensamblaje::ponerMalla(*paso,
                               ensamblaje::mallaCompartida("paso/" + estilo.nombre,
                                                           [&](Mesh& m) {
                                                               m = mallaPaso(estilo);
                                                               for (Vertex& v : m.vertices)
                                                                   v.position.x -= frente;
                                                           }),
                               "paso", {1, 1, 1, 1})
            .castShadows = false;
        if (zona == Zona::Montana) {
            GameObject* luces = ensamblaje::hijo(raiz, "LamparasTunel");
            ensamblaje::ponerMalla(*luces, ensamblaje::mallaCompartida("paso/lamparas", lamparasTunel),
                                   "lamparas", {1, 1, 1, 1})
                .material()
                .setFloat("_Unlit", 1);
        }
    }
    raiz.addComponent<MovimientoTerreno>().tipo = tipo;
    // Well past the camera before it goes. A slowed world takes longer to carry the piece
    // under the car past it, so time behind the car is no reason to drop a piece.
    auto& limpieza = raiz.addComponent<DestruirDetras>();
    limpieza.limiteDetras = -largoPieza * 0.5f - 90;
    limpieza.limiteTrasCoche = limpieza.limiteDetras;
}

Template plantillaPieza(int tipo, Zona zona) {
    const std::string nombre = tipo == 1 ? "terreno" : "terreno" + std::to_string(tipo);
    return Template{nombre, [tipo, zona](GameObject& raiz) { construirPieza(raiz, tipo, zona); }};
}
