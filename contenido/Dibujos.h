#pragma once
// The game's pictures, drawn by code: icons, padlock, ticks, trophies, screen flashes and
// bar images are vector shapes registered with the engine's pictures under their names.
//
// Names: "slot_vacio", "slot_nitro", "slot_parachoques", "slot_reparacion", "candado",
// "tick", "trofeo", "barra", "flash_choque", "flash_nitro", "flash_reparacion",
// "flash_parachoques" (and "flash_parachoques0".."8", one per bumper), the level icons
// ("avanza", "desafio", "especial", "pintura", "rin", "objetivoMinMonedas",
// "objetivoMinToques", "objetivoMaxToques", "objetivoMinPoderes", "objetivoMaxPoderes",
// "nitro0".., "parachoques0".., "reparacion0"..), the upgrade levels "nivel0".."nivel4", and the
// HUD's "pausa", "camara", "flecha_izquierda", "flecha_derecha", "moneda", "circulo", "panel", and
// the skills ("mejora0".."mejora29"), the cargo kinds ("carga0".."carga5") and the cargo box "caja".

// Registers them all (again, harmlessly); registerGameScenes() does it with the screens.
void registrarDibujos();
