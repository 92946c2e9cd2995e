/*
 * Answers with the forced language unchanged, or else with the first two letters of SDL's first
 * preferred locale in lower case.
 */
#include "platform/services/SystemLanguage.h"

#include <SDL.h>

#include <cctype>

std::string SystemLanguage::code() {
    if (forced) return *forced;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string out;
    if (locales && locales[0].language) {
        out = locales[0].language;
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (out.size() > 2) out.resize(2);
    }
    SDL_free(locales);
    return out;
}
