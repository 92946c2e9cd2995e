#pragma once
// The message names that cross subsystems: sent in one folder, received in another. A name
// that stays inside one folder lives in that folder's own Mensajes.h.
#include "platform/core/Operations.h"

namespace mensajes {
// The chosen rim, from the car to every mounting point on it.
inline const Mensaje montar{"montar"};
// The car's front and rear sensors, to whatever they touched.
inline const Mensaje contactoDelantero{"contactoDelantero"};
inline const Mensaje contactoTracero{"contactoTracero"};
// To traffic, pickups and road pieces that leave the race.
inline const Mensaje destruir{"destruir"};
// A power-up slot used, with the slot's number, to the race director.
inline const Mensaje activarPoder{"activarPoder"};
// The accelerator pedal, to the drag race director.
inline const Mensaje aceleradorDown{"aceleradorDown"};
inline const Mensaje aceleradorUP{"aceleradorUP"};
// To a car model shown outside a race, in no lane.
inline const Mensaje setCarril{"setCarril"};
// To a panel and everything under it: open, close, show, and refresh the texts.
inline const Mensaje showMenu{"showMenu"};
inline const Mensaje hideMenu{"hideMenu"};
inline const Mensaje show{"show"};
inline const Mensaje actualizarTexto{"actualizarTexto"};
// A component's own refresh, called later by name (the level screens' and the labels').
inline const Mensaje actualizar{"actualizar"};
// To a keyed text of the translation document, with the key it shows from then on.
inline const Mensaje setTextoID{"setTextoID"};
// To the translation service, with the game's language number: its keyed texts follow the
// language chosen with the game's language button.
inline const Mensaje seguirIdiomaDelJuego{"seguirIdiomaDelJuego"};
// A purchase confirmed in the purchase dialog, with the item's id, to whoever sells it above it.
inline const Mensaje comprar{"comprar"};
// To the ad controller beside the sender.
inline const Mensaje showInterstitial{"showInterstitial"};
inline const Mensaje hideBanner{"hideBanner"};
inline const Mensaje showBanner{"showBanner"};
// To an object's sound effects: play (every effect, or those of one id), and stop.
inline const Mensaje activarEfecto{"activarEfecto"};
inline const Mensaje sensorImpulsoID{"sensorImpulsoID"};
inline const Mensaje desActivarEfecto{"desActivarEfecto"};
} // namespace mensajes
