#pragma once
// The offers of a race's result menu after a wreck: race again with the car repaired for
// credits or with a quick repair, or with another whole car. Both race directors make them;
// an offer that cannot be taken does nothing, one that is taken saves the profile and then
// loads `escena`, which starts the race again.
#include <string>

namespace ofertasResultado {

void repetirConCreditos(std::string escena);
void repetirConReparacion(std::string escena);
// The first owned car of the browser's list, other than the current one, with life left.
void repetirConOtroCarro(std::string escena);

} // namespace ofertasResultado
