#include "contenido/Zonas.h"

namespace {

EstiloZona crear(Zona z) {
    EstiloZona e;
    e.zona = z;
    switch (z) {
    case Zona::Autopista:
        e.nombre = "autopista";
        break;
    case Zona::Rural:
        e.nombre = "rural";
        e.suelo = {0.42f, 0.5f, 0.2f, 1};
        e.lejano = {0.5f, 0.55f, 0.22f, 1};
        e.asfalto = {0.28f, 0.27f, 0.26f, 1};
        e.lineaCentral = {0.95f, 0.8f, 0.15f, 1};
        e.borde = BordeCamino::Cerca;
        e.cielo = {0.55f, 0.72f, 0.92f, 1};
        e.luz = {1, 0.92f, 0.78f, 1};
        break;
    case Zona::Ciudad:
    case Zona::TransCiudad:
        e.nombre = z == Zona::Ciudad ? "ciudad" : "transCiudad";
        e.suelo = {0.55f, 0.55f, 0.55f, 1};
        e.lejano = {0.4f, 0.4f, 0.42f, 1};
        e.asfalto = {0.18f, 0.18f, 0.2f, 1};
        e.borde = BordeCamino::Acera;
        e.cielo = {0.6f, 0.66f, 0.72f, 1};
        e.niebla = {0.62f, 0.64f, 0.68f, 1};
        e.densidadNiebla = 0.009f;
        e.ambiente = {0.5f, 0.5f, 0.54f, 1};
        break;
    case Zona::Montana:
        e.nombre = "montana";
        e.suelo = {0.4f, 0.37f, 0.3f, 1};
        e.lejano = {0.28f, 0.4f, 0.22f, 1};
        e.borde = BordeCamino::Roca;
        e.cielo = {0.5f, 0.68f, 0.88f, 1};
        e.niebla = {0.72f, 0.78f, 0.84f, 1};
        e.densidadNiebla = 0.008f;
        break;
    case Zona::Desierto:
        e.nombre = "desierto";
        e.suelo = {0.86f, 0.72f, 0.47f, 1};
        e.lejano = {0.9f, 0.76f, 0.5f, 1};
        e.asfalto = {0.3f, 0.28f, 0.27f, 1};
        e.lineaCentral = {0.95f, 0.8f, 0.15f, 1};
        e.borde = BordeCamino::Ninguno;
        e.cielo = {0.6f, 0.78f, 0.95f, 1};
        e.niebla = {0.95f, 0.85f, 0.7f, 1};
        e.densidadNiebla = 0.004f;
        e.luz = {1, 0.93f, 0.75f, 1};
        e.intensidadLuz = 1.3f;
        e.ambiente = {0.6f, 0.55f, 0.48f, 1};
        break;
    case Zona::MontanaNevada:
        e.nombre = "montana_nevada";
        e.suelo = {0.93f, 0.95f, 0.98f, 1};
        e.lejano = {0.88f, 0.9f, 0.95f, 1};
        e.asfalto = {0.26f, 0.27f, 0.3f, 1};
        e.borde = BordeCamino::Nieve;
        e.cielo = {0.72f, 0.78f, 0.86f, 1};
        e.niebla = {0.85f, 0.88f, 0.92f, 1};
        e.densidadNiebla = 0.014f;
        e.luz = {0.9f, 0.93f, 1, 1};
        e.intensidadLuz = 0.9f;
        e.ambiente = {0.6f, 0.63f, 0.7f, 1};
        break;
    }
    return e;
}

} // namespace

const EstiloZona& estiloZona(Zona z) {
    static const EstiloZona estilos[] = {
        crear(Zona::Autopista), crear(Zona::Rural),         crear(Zona::Ciudad),     crear(Zona::Montana),
        crear(Zona::Desierto),  crear(Zona::MontanaNevada), crear(Zona::TransCiudad)};
    return estilos[static_cast<int>(z)];
}
