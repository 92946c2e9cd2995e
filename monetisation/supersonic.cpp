#include "monetisation/supersonic.h"

#include "estado/PerfilJugador.h"
#include "monetisation/otorgamiento.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"

void supersonic::awake() {
    std::weak_ptr<int> vivo = vivo_;
    auto si = [vivo](auto f) {
        return [vivo, f](auto&&... a) {
            if (!vivo.expired()) f(a...);
        };
    };
    Offerwall::setHandlers({si([this] { onOWShowSuccessEvent(); }), si([this] { onOWDidCloseEvent(); }),
                            si([this](const std::string& t) { onOWShowFailEvent(t); }),
                            si([this](const std::string& t) { onGetOWCreditsFailedEvent(t); }),
                            si([this](const OfferwallCredit& c) { onOWAdCreditedEvent(c); })});
}

void supersonic::onDestroy() {
    vivo_.reset();
}

void supersonic::onOWAdCreditedEvent(const OfferwallCredit& credito) {
    auto it = credito.data.find("Creditsd");
    if (it == credito.data.end()) {
        Log::warn("offerwall", "a credit event without \"Creditsd\" adds nothing");
        return;
    }
    const auto n = otorgamiento::cantidadValida(it->second);
    if (!n) {
        Log::warn("offerwall", "a credit event of \"" + it->second +
                                   "\" adds nothing: not a positive whole number below " +
                                   std::to_string(otorgamiento::kMaximoCreditos));
        return;
    }
    if (!otorgamiento::idValido(credito.eventId)) {
        Log::warn("offerwall", "a credit event without a usable event id adds nothing");
        return;
    }
    const std::string id = "offerwall-" + credito.eventId;
    const auto r =
        otorgamiento::otorgarUnaVez(id, "offerwall " + std::to_string(*n), Clock::utcNowText(),
                                    [&] { PerfilJugador::sumarCredito(static_cast<long long>(*n)); });
    if (r == otorgamiento::Resultado::YaOtorgada) {
        Log::warn("offerwall", "credit event " + credito.eventId + " was paid before; it adds nothing");
        return;
    }
    _lastEvent = "onOWAdCreditedEvent: " + std::to_string(*n);
}
