#pragma once
// The words of the shop, the consent screen and the local ads' cards, in the five languages,
// by key; they follow the profile's language like the menus' own words.
#include <string>
#include <string_view>

namespace textosAnuncios {
// The text for `clave`, with "%s" replaced by `valor`; an unknown key shows as "[clave]".
std::string texto(std::string_view clave, std::string_view valor = "");
bool existe(std::string_view clave);
} // namespace textosAnuncios
