#pragma once
// The game's actions: what the player can ask for, whichever input said it. The engine's
// action layer holds them; the race, the drag race, the drivers and the input scripts read
// and write them by these names.
#include "platform/input/Actions.h"

#include <optional>
#include <string_view>

enum class Accion {
    CarrilIzquierda,
    CarrilDerecha,
    Ranura0,
    Ranura1,
    Ranura2,
    Ranura3,
    Pausa,
    Atras,
    Acelerador,
    Embrague,
    CambioArriba,
    CambioAbajo,
    // The first slot that holds a power-up, whichever it is.
    PrimerPoder,
    Count
};
template <> inline constexpr bool isActionEnum<Accion> = true;
static_assert(static_cast<ActionId>(Accion::Count) <= Actions::capacity);

// "carrilizquierda", "carrilderecha", "ranura0".."ranura3", "pausa", "atras", "acelerador",
// "embrague", "cambioarriba", "cambioabajo", "primerpoder"; any letter case.
std::optional<Accion> accionFromName(std::string_view name);
const char* accionName(Accion a);

// The keys and gamepad buttons of the game's actions: the lane keys (A, W, Left / D, S,
// Right), 1 to 4 for the power-up slots and Space for the first full one, Escape as back, and the drag race's
// R or keypad Enter (accelerator), E or either Shift (clutch), F (change up); tilt changes lane.
ActionDefaults accionesPorDefecto();
// Gives them to the engine, which keeps them across resets, and leaves the menus' keyboard
// focus the keys a running race does not use: once a process, before its first frame.
void instalarAcciones();
