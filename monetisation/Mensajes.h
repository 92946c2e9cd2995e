#pragma once
// The monetisation folder's own message names: between the purchase controller, the ad
// controller and the receivers that pay, which sit on one object.
#include "platform/core/Operations.h"

namespace mensajes {
// The ad removal was bought: interstitials and banners stop for good.
inline const Mensaje NoAds{"NoAds"};
// A rewarded video the controller started was watched to the end, with the reward as text.
inline const Mensaje videoRecompensaCompleto{"videoRecompensaCompleto"};
// A credit pack was bought, with its credits as text.
inline const Mensaje CompraCompletaConsumirIAP{"CompraCompletaConsumirIAP"};
// The ad controller's own delayed and repeating calls.
inline const Mensaje DesactivarPaz{"DesactivarPaz"};
inline const Mensaje UpdateVideoRecompensaButton{"UpdateVideoRecompensaButton"};
} // namespace mensajes
