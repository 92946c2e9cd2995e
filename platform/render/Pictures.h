#pragma once
// The game's pictures, drawn by code: icons, padlock, ticks, trophies, screen flashes and
// bar images are vector shapes rasterised once into RGBA images and registered as textures
// under their names, so no picture files ship with the game.
//
// Names: "slot_vacio", "slot_nitro", "slot_parachoques", "slot_reparacion", "candado",
// "tick", "trofeo", "barra", "flash_choque", "flash_nitro", "flash_reparacion",
// "flash_parachoques" (and "flash_parachoques0".."8", one per bumper), the level icons
// ("avanza", "desafio", "especial", "pintura", "rin", "objetivoMinMonedas",
// "objetivoMinToques", "objetivoMaxToques", "objetivoMinPoderes", "objetivoMaxPoderes",
// "nitro0".., "parachoques0".., "reparacion0"..), the upgrade levels "nivel0".."nivel4", and the
// HUD's "pausa", "camara", "flecha_izquierda", "flecha_derecha", "moneda", "circulo", "panel", and
// the skills ("mejora0".."mejora29"), the cargo kinds ("carga0".."carga5") and the cargo box "caja".
#include "platform/render/Draw2D.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Pictures {
public:
    struct Bitmap {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        // Pixel (x, y) from the top left; transparent black outside.
        Color at(int x, int y) const;
    };

    // Whether code knows how to draw this name.
    static bool known(std::string_view name);
    // The picture drawn now (an empty bitmap for an unknown name).
    static Bitmap draw(std::string_view name);
    // Its texture, drawn and registered on first use; 0 for an unknown name that is not
    // a registered texture either.
    static TextureId texture(std::string_view name);
    // Starts drawing every picture on a worker thread, so start-up does not wait for them
    // and the first race frame finds them drawn; texture() takes them from there (or draws
    // one itself if the worker has not reached it yet). Textures are still registered on
    // the caller's thread, at first use.
    static void drawAheadOfUse();
    // The fixed names (the numbered families once each, with 0).
    static const std::vector<std::string>& names();
};
