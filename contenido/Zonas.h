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
    Color suelo{0.3f, 0.5f, 0.2f, 1};     // closed lanes and verges
    Color lejano{0.25f, 0.42f, 0.18f, 1}; // the land beyond the embankment
    Color asfalto{0.22f, 0.22f, 0.24f, 1};
    Color lineas{0.95f, 0.95f, 0.92f, 1};
    Color lineaCentral{0.95f, 0.95f, 0.92f, 1};
    BordeCamino borde = BordeCamino::Guardarrail;
    Color cielo{0.45f, 0.65f, 0.9f, 1};
    Color niebla{0.7f, 0.78f, 0.88f, 1};
    float densidadNiebla = 0.006f;
    Color luz{1, 0.96f, 0.86f, 1};
    float intensidadLuz = 1.1f;
    Color ambiente{0.45f, 0.48f, 0.52f, 1};
};

const EstiloZona& estiloZona(Zona z);
