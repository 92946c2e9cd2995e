#include "monetisation/ControladorIAPPandel2019.h"

#include "estado/PerfilJugador.h"
#include "monetisation/otorgamiento.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"

#include <algorithm>

namespace {

// The service's listener lives as long as the process; it hands each purchase to the
// controller of the screen open now, and keeps it with the store while there is none.
class Oyente : public PurchaseListener {
public:
    ControladorIAPPandel2019* controlador = nullptr;
    void onInitialized() override { Log::info("purchases", "OnInitialized: PASS"); }
    void onInitializeFailed(InitializationFailureReason reason, const std::string& message) override {
        Log::warn("purchases", std::string("OnInitializeFailed InitializationFailureReason:") +
                                   toString(reason) + (message.empty() ? "" : " " + message));
    }
    ProcessingResult processPurchase(const Purchase& compra) override {
        if (!controlador) {
            Log::warn("purchases", "purchase " + compra.transactionId + " waits: no shop screen is open");
            return ProcessingResult::Pending;
        }
        return controlador->procesarCompra(compra);
    }
    void onPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
        Log::info("purchases", "OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
                                   "', PurchaseFailureReason: " + toString(reason));
    }
};

Oyente& oyente() {
    static Oyente o;
    return o;
}

} // namespace

bool ControladorIAPPandel2019::IsInitialized() {
    return Purchases::service().isInitialized();
}

void ControladorIAPPandel2019::awake() {
    revisarProductos();
    oyente().controlador = this;
    if (!IsInitialized()) InitializePurchasing();
}

void ControladorIAPPandel2019::onDestroy() {
    if (oyente().controlador == this) oyente().controlador = nullptr;
}

void ControladorIAPPandel2019::revisarProductos() {
    packs_.clear();
    for (const ItemIAPPandel2019& p : kProductIdConsumableList) {
        if (!otorgamiento::idValido(p.kProductId)) {
            Log::warn("purchases", "a pack with the product id \"" + p.kProductId + "\" is refused");
            continue;
        }
        if (!otorgamiento::cantidadValida(p.value)) {
            Log::warn("purchases", "pack " + p.kProductId + " is refused: its value \"" + p.value +
                                       "\" is not a positive whole number of credits below " +
                                       std::to_string(otorgamiento::kMaximoCreditos));
            continue;
        }
        // A product listed twice is a mistake of the list, not a second purchase.
        if (std::any_of(packs_.begin(), packs_.end(),
                        [&](const auto& q) { return q.kProductId == p.kProductId; })) {
            Log::warn("purchases", "pack " + p.kProductId + " is listed twice; the first one counts");
            continue;
        }
        if (p.kProductId == kProductIDRemoveAds) {
            Log::warn("purchases", "pack " + p.kProductId + " has the ad removal's id; it is refused");
            continue;
        }
        packs_.push_back(p);
    }
}

void ControladorIAPPandel2019::InitializePurchasing() {
    if (IsInitialized()) return;
    std::vector<ProductDefinition> productos;
    for (const ItemIAPPandel2019& p : packs_) productos.push_back({p.kProductId, ProductType::Consumable});
    if (!kProductIDRemoveAds.empty()) productos.push_back({kProductIDRemoveAds, ProductType::NonConsumable});
    Purchases::service().initialize(productos, &oyente());
}

void ControladorIAPPandel2019::OnClickBuyProductID(const std::string& productId) {
    BuyProductID(productId);
}

void ControladorIAPPandel2019::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        InitializePurchasing();
        Log::info("purchases", "BuyProductID FAIL. Not initialized.");
        return;
    }
    const auto producto = Purchases::service().product(productId);
    if (!producto || !producto->availableToPurchase) {
        Log::info("purchases", "BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                               "available for purchase");
        return;
    }
    Log::info("purchases", "Purchasing product asychronously: '" + producto->id + "'");
    Purchases::service().purchase(productId);
}

void ControladorIAPPandel2019::RestorePurchases() {
    PurchaseService& s = Purchases::service();
    if (!IsInitialized()) {
        Log::info("purchases", "RestorePurchases FAIL. Not initialized.");
        return;
    }
    if (!s.canRestore()) {
        Log::info("purchases",
                  "RestorePurchases FAIL. Not supported on this platform. Current = " + s.platformName());
        return;
    }
    Log::info("purchases", "RestorePurchases started ...");
    s.restore([](bool ok) {
        Log::info("purchases", std::string("RestorePurchases continuing: ") + (ok ? "True" : "False") +
                                   ". If no further messages, no purchases available to restore.");
    });
}

ProcessingResult ControladorIAPPandel2019::procesarCompra(const Purchase& compra) {
    const std::string& id = compra.productId;
    if (!otorgamiento::idValido(compra.transactionId)) {
        Log::warn("purchases", "a purchase of '" + id + "' without a usable transaction id grants nothing");
        return ProcessingResult::Complete;
    }
    const auto pack =
        std::find_if(packs_.begin(), packs_.end(), [&](const auto& p) { return p.kProductId == id; });
    const bool quitaAnuncios = !kProductIDRemoveAds.empty() && id == kProductIDRemoveAds;
    if (pack == packs_.end() && !quitaAnuncios) {
        Log::warn("purchases", "purchase " + compra.transactionId + " of '" + id +
                                   "', which is not in the product list, grants nothing");
        return ProcessingResult::Complete;
    }
    if (compra.restored && !quitaAnuncios) {
        Log::warn("purchases", "a restore of the consumable '" + id + "' grants nothing");
        return ProcessingResult::Complete;
    }
    GameObject* o = gameObject();
    const auto r = otorgamiento::otorgarUnaVez(compra.transactionId, id, compra.time, [&] {
        if (pack != packs_.end() && o)
            o->sendMessage(mensajes::CompraCompletaConsumirIAP, pack->value, MessageOptions::RequireReceiver);
        if (quitaAnuncios && o) o->sendMessage(mensajes::NoAds, {}, MessageOptions::RequireReceiver);
    });
    switch (r) {
    case otorgamiento::Resultado::YaOtorgada:
        // Owning the ad removal again changes nothing, but a restore brings it back after a reset.
        if (quitaAnuncios && o) o->sendMessage(mensajes::NoAds);
        Log::warn("purchases",
                  "transaction " + compra.transactionId + " was granted before; it grants nothing more");
        return ProcessingResult::Complete;
    case otorgamiento::Resultado::Pendiente:
        return ProcessingResult::Pending;
    case otorgamiento::Resultado::Otorgada:
        return ProcessingResult::Complete;
    }
    return ProcessingResult::Complete;
}

void respuestaIAPQLM2019::CompraCompletaConsumirIAP(const std::string& value) {
    Log::info("purchases", "Compra: " + value);
    const auto n = otorgamiento::cantidadValida(value);
    if (!n) {
        Log::warn("purchases", "a pack of \"" + value + "\" credits adds nothing");
        return;
    }
    PerfilJugador::sumarCredito(static_cast<long long>(*n));
}
