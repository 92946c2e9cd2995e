#pragma once
// The menus' and the race interface's own words, which the language tables do not hold,
// in the five languages and looked up by a key. They follow the profile's language, so the
// language button changes them with everything else.
#include <string>
#include <string_view>

class textosMenu {
public:
    // The word for `clave` in PerfilJugador::miIdioma (Spanish for a language number out of
    // range); an unknown key comes back as "[clave]", so a missing word shows, never a crash.
    static std::string texto(std::string_view clave);
    static std::string texto(std::string_view clave, int idioma);
    static bool existe(std::string_view clave);
};
