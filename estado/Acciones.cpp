#include "estado/Acciones.h"

#include "estado/Perfil.h"
#include "platform/ui/KeyFocus.h"

#include <cctype>
#include <string>

namespace {
constexpr std::size_t N = static_cast<std::size_t>(Accion::Count);

constexpr const char* names[] = {"carrilizquierda", "carrilderecha", "ranura0",    "ranura1",    "ranura2",
                                 "ranura3",         "pausa",         "atras",      "acelerador", "embrague",
                                 "cambioarriba",    "cambioabajo",   "primerpoder"};
static_assert(sizeof(names) / sizeof(names[0]) == N);
} // namespace

std::optional<Accion> accionFromName(std::string_view name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::size_t i = 0; i < N; ++i)
        if (lower == names[i]) return static_cast<Accion>(i);
    return std::nullopt;
}

const char* accionName(Accion a) {
    return a < Accion::Count ? names[static_cast<std::size_t>(a)] : "?";
}

ActionDefaults accionesPorDefecto() {
    ActionDefaults d;
    d.keys = {
        {Key::A, Accion::CarrilIzquierda},      {Key::W, Accion::CarrilIzquierda},
        {Key::Left, Accion::CarrilIzquierda},   {Key::D, Accion::CarrilDerecha},
        {Key::S, Accion::CarrilDerecha},        {Key::Right, Accion::CarrilDerecha},
        {Key::Escape, Accion::Atras},           {Key::R, Accion::Acelerador},
        {Key::KeypadEnter, Accion::Acelerador}, {Key::E, Accion::Embrague},
        {Key::LeftShift, Accion::Embrague},     {Key::RightShift, Accion::Embrague},
        {Key::F, Accion::CambioArriba},         {Key::Digit1, Accion::Ranura0},
        {Key::Digit2, Accion::Ranura1},         {Key::Digit3, Accion::Ranura2},
        {Key::Digit4, Accion::Ranura3},         {Key::Space, Accion::PrimerPoder},
    };
    // A lane race and a drag race never run at once, so a button may serve one action of each.
    d.pads = {
        {PadButton::DPadLeft, Accion::CarrilIzquierda},
        {PadButton::DPadRight, Accion::CarrilDerecha},
        {PadButton::LeftShoulder, Accion::CarrilIzquierda},
        {PadButton::RightShoulder, Accion::CarrilDerecha},
        {PadButton::A, Accion::Ranura0},
        {PadButton::X, Accion::Ranura1},
        {PadButton::Y, Accion::Ranura2},
        {PadButton::DPadDown, Accion::Ranura3},
        {PadButton::B, Accion::Atras},
        {PadButton::Back, Accion::Atras},
        {PadButton::Start, Accion::Pausa},
        {PadButton::RightTrigger, Accion::Acelerador},
        {PadButton::LeftTrigger, Accion::Embrague},
        {PadButton::DPadUp, Accion::CambioArriba},
        {PadButton::DPadDown, Accion::CambioAbajo},
    };
    d.back = actionId(Accion::Atras);
    d.tiltLeft = actionId(Accion::CarrilIzquierda);
    d.tiltRight = actionId(Accion::CarrilDerecha);
    return d;
}

void instalarAcciones() {
    Actions::setDefaults(accionesPorDefecto());
    // A running race keeps the arrows, Enter and Space for driving; every other screen moves
    // its menu focus with them.
    KeyFocus::setAllowed([] { return !perfil.juegoActivo; });
}
