#pragma once
// The purchase controller: starts the purchase service once per process with the configured
// products, starts purchases and restores, and turns each confirmed purchase into a grant on
// its object ("CompraCompletaConsumirIAP" with the pack's credits, "NoAds"). A purchase grants
// only for a configured product and once per transaction id; the profile is saved at once,
// and a grant that could not be saved stays with the store until a start that can save.
#include "monetisation/ItemIAPPandel2019.h"
#include "monetisation/Mensajes.h"
#include "platform/core/Component.h"
#include "platform/services/Purchases.h"

#include <string>
#include <vector>

class ControladorIAPPandel2019 : public Component {
public:
    std::vector<ItemIAPPandel2019> kProductIdConsumableList;
    std::string kProductIDRemoveAds;

    void awake() override;
    void onDestroy() override;

    static bool IsInitialized();
    void InitializePurchasing();
    void OnClickBuyProductID(const std::string& productId);
    void BuyProductID(const std::string& productId);
    void RestorePurchases();

    // The packs that passed the checks, in order, each id once.
    const std::vector<ItemIAPPandel2019>& packs() const { return packs_; }
    // What the service hands over, checked and granted here.
    ProcessingResult procesarCompra(const Purchase& compra);

    static void expose(Operations<ControladorIAPPandel2019>& ops) {
        ops.add("OnClickBuyProductID", &ControladorIAPPandel2019::OnClickBuyProductID)
            .add("RestorePurchases", &ControladorIAPPandel2019::RestorePurchases);
    }

private:
    void revisarProductos();
    std::vector<ItemIAPPandel2019> packs_;
};

// Adds a bought pack's credits to the profile; the purchase controller beside it saves.
class respuestaIAPQLM2019 : public Component {
public:
    void CompraCompletaConsumirIAP(const std::string& value);
    static void expose(Operations<respuestaIAPQLM2019>& ops) {
        ops.add(mensajes::CompraCompletaConsumirIAP, &respuestaIAPQLM2019::CompraCompletaConsumirIAP);
    }
};
