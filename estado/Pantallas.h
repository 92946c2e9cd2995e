#pragma once
// The names the screens are registered and opened by. Opening one ignores letter case, but
// the open screen reports the name as registered, so each is spelt here as it is registered.
namespace pantallas {

inline constexpr const char* menuPrincipal = "MenuPrincipal";
inline constexpr const char* menuModoJuego = "menuModoJuego";
inline constexpr const char* menuCarro = "MenuCarro";
inline constexpr const char* menuSeleccionNivel = "MenuSeleccionNivel";
inline constexpr const char* menuSeleccionZona = "MenuSeleccionZona";
inline constexpr const char* menuMejoras = "MenuMejoras";
inline constexpr const char* menuTransporte = "MenuTransporte";
inline constexpr const char* desarrollo = "desarrollo";
// The shop (from the main menu and the garage) and the first start's question about ads.
inline constexpr const char* tienda = "Tienda";
inline constexpr const char* consentimiento = "Consentimiento";
inline constexpr const char* desarrolloModo = "desarrolloModo";

// The race screens: one per zone, the delivery through the city and the drag strip.
inline constexpr const char* autopista = "autopista";
inline constexpr const char* rural = "rural";
inline constexpr const char* ciudad = "ciudad";
inline constexpr const char* montana = "montana";
inline constexpr const char* desierto = "desierto";
inline constexpr const char* montanaNevada = "montana_nevada";
inline constexpr const char* transCiudad = "transCiudad";
inline constexpr const char* carreras400mts = "carreras400mts";
// The lane-runner prototype, reached from the developer screen.
inline constexpr const char* prototipo = "prototipo";
// The effects kit's bench, reached from the developer screen.
inline constexpr const char* bancoEfectos = "BancoEfectos";

// The development end panel leads to the test track, a screen the game does not build.
inline constexpr const char* pruebas = "pruebas";

// The selection screens lead back to the garage with this spelling, which quick play's
// refusal of the garage (manejadorMenu::cambiarScena compares the buttons' spelling) lets by.
inline constexpr const char* regresoAMenuCarro = "menuCarro";

// Not screens, but taken where a screen name is: a screen change that starts quick play,
// and the back key's target that quits the game.
inline constexpr const char* juegoRapido = "juegoRapido";
inline constexpr const char* salir = "salir";

} // namespace pantallas
