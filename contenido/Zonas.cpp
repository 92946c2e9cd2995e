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
        e.suelo = {0.44f, 0.58f, 0.22f, 1};
        e.lejano = {0.52f, 0.62f, 0.24f, 1};
        e.tierra = {0.78f, 0.66f, 0.32f, 1};
        e.asfalto = {0.3f, 0.29f, 0.28f, 1};
        e.lineaCentral = {0.95f, 0.8f, 0.15f, 1};
        e.borde = BordeCamino::Cerca;
        e.cielo = {0.88f, 0.86f, 0.76f, 1};
        e.cieloAlto = {0.3f, 0.55f, 0.88f, 1};
        e.niebla = e.cielo;
        e.luz = {1, 0.9f, 0.74f, 1};
        e.ambienteSuelo = {0.36f, 0.32f, 0.2f, 1};
        e.silueta = {0.55f, 0.64f, 0.56f, 1};
        break;
    case Zona::Ciudad:
    case Zona::TransCiudad:
        e.nombre = z == Zona::Ciudad ? "ciudad" : "transCiudad";
        e.suelo = {0.6f, 0.58f, 0.55f, 1};
        e.lejano = {0.9f, 0.8f, 0.6f, 1};
        e.tierra = {0.08f, 0.42f, 0.62f, 1};
        e.asfalto = {0.2f, 0.2f, 0.23f, 1};
        e.borde = BordeCamino::Acera;
        e.cielo = {0.76f, 0.86f, 0.92f, 1};
        e.cieloAlto = {0.12f, 0.46f, 0.88f, 1};
        e.niebla = e.cielo;
        e.densidadNiebla = 0.005f;
        e.ambienteSuelo = {0.36f, 0.34f, 0.3f, 1};
        e.silueta = {0.48f, 0.58f, 0.7f, 1};
        break;
    case Zona::Montana:
        e.nombre = "montana";
        e.suelo = {0.38f, 0.46f, 0.28f, 1};
        e.lejano = {0.28f, 0.42f, 0.24f, 1};
        e.tierra = {0.52f, 0.47f, 0.42f, 1};
        e.borde = BordeCamino::Roca;
        e.cielo = {0.72f, 0.8f, 0.88f, 1};
        e.cieloAlto = {0.18f, 0.4f, 0.78f, 1};
        e.niebla = e.cielo;
        e.densidadNiebla = 0.006f;
        e.ambienteSuelo = {0.28f, 0.3f, 0.24f, 1};
        e.silueta = {0.42f, 0.5f, 0.64f, 1};
        break;
    case Zona::Desierto:
        e.nombre = "desierto";
        e.suelo = {0.74f, 0.55f, 0.36f, 1};
        e.lejano = {0.8f, 0.6f, 0.4f, 1};
        e.tierra = {0.7f, 0.42f, 0.3f, 1};
        e.asfalto = {0.3f, 0.28f, 0.27f, 1};
        e.lineaCentral = {0.95f, 0.8f, 0.15f, 1};
        e.borde = BordeCamino::Ninguno;
        e.cielo = {0.94f, 0.82f, 0.66f, 1};
        e.cieloAlto = {0.24f, 0.5f, 0.86f, 1};
        e.niebla = e.cielo;
        e.densidadNiebla = 0.0035f;
        e.luz = {1, 0.92f, 0.76f, 1};
        e.intensidadLuz = 1.0f;
        e.ambiente = {0.55f, 0.5f, 0.48f, 1};
        e.ambienteSuelo = {0.42f, 0.3f, 0.22f, 1};
        e.silueta = {0.74f, 0.5f, 0.4f, 1};
        break;
    case Zona::MontanaNevada:
        e.nombre = "montana_nevada";
        e.suelo = {0.8f, 0.84f, 0.9f, 1};
        e.lejano = {0.74f, 0.79f, 0.87f, 1};
        e.tierra = {0.56f, 0.72f, 0.84f, 1};
        e.asfalto = {0.26f, 0.27f, 0.31f, 1};
        e.borde = BordeCamino::Nieve;
        e.cielo = {0.78f, 0.82f, 0.9f, 1};
        e.cieloAlto = {0.32f, 0.48f, 0.76f, 1};
        e.niebla = e.cielo;
        e.densidadNiebla = 0.008f;
        e.luz = {0.92f, 0.94f, 1, 1};
        e.intensidadLuz = 0.78f;
        e.ambiente = {0.46f, 0.52f, 0.64f, 1};
        e.ambienteSuelo = {0.38f, 0.4f, 0.48f, 1};
        e.silueta = {0.6f, 0.66f, 0.8f, 1};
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
