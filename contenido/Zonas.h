#pragma once
// The look of each race zone: ground and road colours, what lines the road, the sky, the
// fog and the light. The road pieces, the scenery and the scene builder all read it.
#include "platform/core/Color.h"

#include <string>

enum class Zona { Autopista, Rural, Ciudad, Montana, Desierto, MontanaNevada, TransCiudad };

enum class BordeCamino {
    Guardarrail, // steel rails on posts
    Cerca,       // wooden fence
    Acera,       // raised kerb and pavement
    Roca,        // low stone wall
    Ninguno,     // open sand
    Nieve,       // snowbanks
};

struct EstiloZona {
    Zona zona = Zona::Autopista;
    std::string nombre;
    Color suelo{0.36f, 0.56f, 0.24f, 1}; // closed lanes and verges
    Color lejano{0.3f, 0.5f, 0.22f, 1};  // the land beyond the embankment
    Color asfalto{0.24f, 0.25f, 0.28f, 1};
    Color lineas{0.95f, 0.95f, 0.92f, 1};
    Color lineaCentral{0.95f, 0.95f, 0.92f, 1};
    BordeCamino borde = BordeCamino::Guardarrail;
    // The sky at the horizon (also what an empty frame is cleared to) and overhead; the fog
    // is the horizon's colour, so the road's end melts into the sky.
    Color cielo{0.7f, 0.82f, 0.93f, 1};
    Color cieloAlto{0.22f, 0.45f, 0.85f, 1};
    Color niebla{0.7f, 0.82f, 0.93f, 1};
    float densidadNiebla = 0.0045f;
    Color luz{1, 0.95f, 0.85f, 1};
    float intensidadLuz = 1.0f;
    // Light from the sky on faces turned up, and bounced off the ground on faces turned down.
    Color ambiente{0.5f, 0.57f, 0.68f, 1};
    Color ambienteSuelo{0.3f, 0.3f, 0.22f, 1};
    // The distant backdrop's silhouettes, already hazed toward the horizon.
    Color silueta{0.46f, 0.6f, 0.66f, 1};
    // A second ground colour for the zone's own land shapes (fields, sand, cliffs, ice).
    Color tierra{0.3f, 0.5f, 0.22f, 1};
};

const EstiloZona& estiloZona(Zona z);
