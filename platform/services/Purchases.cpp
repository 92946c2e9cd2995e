#include "platform/services/Purchases.h"

#include "platform/core/Engine.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace fs = std::filesystem;

const char* toString(PurchaseFailureReason r) {
    switch (r) {
    case PurchaseFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case PurchaseFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case PurchaseFailureReason::UserCancelled:
        return "UserCancelled";
    }
    return "Unknown";
}

const char* toString(InitializationFailureReason r) {
    switch (r) {
    case InitializationFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
        return "NoProductsAvailable";
    }
    return "Unknown";
}

namespace {
std::unique_ptr<PurchaseService>& installed() {
    static std::unique_ptr<PurchaseService> s = std::make_unique<LocalStore>();
    return s;
}
const bool registered =
    Engine::addModule({"purchases", [] { installed() = std::make_unique<LocalStore>(); }, {}});
} // namespace

PurchaseService& Purchases::service() {
    return *installed();
}
LocalStore* Purchases::local() {
    return dynamic_cast<LocalStore*>(installed().get());
}
void Purchases::install(std::unique_ptr<PurchaseService> service) {
    if (service) installed() = std::move(service);
}

LocalStore::LocalStore(fs::path folder) : folder_(std::move(folder)) {
    load();
}

void LocalStore::load() {
    if (folder_.empty()) return;
    std::ifstream in(folder_ / recordName);
    if (!in) return;
    const auto j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object() || !j.contains("transactions") || !j["transactions"].is_array()) {
        Log::warn("purchases",
                  "local store: " + (folder_ / recordName).string() + " is not a record; it starts empty");
        return;
    }
    next_ = j.value("next", 1LL);
    for (const auto& t : j["transactions"]) {
        if (!t.is_object()) continue;
        Record r;
        r.purchase.transactionId = t.value("id", "");
        r.purchase.productId = t.value("product", "");
        r.purchase.time = t.value("time", "");
        r.purchase.type = t.value("type", "consumable") == "nonconsumable" ? ProductType::NonConsumable
                                                                           : ProductType::Consumable;
        r.finished = t.value("finished", false);
        if (!r.purchase.transactionId.empty()) records_.push_back(std::move(r));
    }
}

void LocalStore::save() {
    if (folder_.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const Record& r : records_)
        list.push_back(
            {{"id", r.purchase.transactionId},
             {"product", r.purchase.productId},
             {"time", r.purchase.time},
             {"type", r.purchase.type == ProductType::NonConsumable ? "nonconsumable" : "consumable"},
             {"finished", r.finished}});
    const nlohmann::json j = {{"next", next_}, {"transactions", list}};
    // Written aside and renamed over, so a crash leaves the old record or the new one.
    const fs::path file = folder_ / recordName;
    const fs::path aside = folder_ / (std::string(recordName) + ".tmp");
    bool ok = false;
    {
        std::ofstream out(aside, std::ios::trunc);
        out << j.dump(1) << '\n';
        out.flush();
        ok = static_cast<bool>(out);
    }
    std::error_code ec;
    if (ok) fs::rename(aside, file, ec);
    if (!ok || ec) {
        fs::remove(aside, ec);
        if (recordWritten_)
            Log::warn("purchases",
                      "local store: cannot write " + file.string() + "; its record stays in memory");
        recordWritten_ = false;
        return;
    }
    recordWritten_ = true;
}

void LocalStore::initialize(const std::vector<ProductDefinition>& products, PurchaseListener* listener) {
    listener_ = listener;
    products_ = products;
    if (products_.empty()) {
        Engine::post([this, listener] {
            if (listener_ == listener && listener)
                listener->onInitializeFailed(InitializationFailureReason::NoProductsAvailable, "no products");
        });
        return;
    }
    initialized_ = true;
    Engine::post([this, listener] {
        if (listener_ != listener || !listener) return;
        listener->onInitialized();
        // What the game did not finish last time is handed over again, as a store does.
        std::vector<Purchase> unfinished;
        for (const Record& r : records_)
            if (!r.finished) unfinished.push_back(r.purchase);
        for (const Purchase& p : unfinished) handOver(p);
    });
}

std::optional<Product> LocalStore::product(const std::string& id) const {
    for (const ProductDefinition& d : products_)
        if (d.id == id) return Product{d.id, d.id, d.type, true};
    return std::nullopt;
}

void LocalStore::purchase(const std::string& id) {
    const auto p = product(id);
    if (!p || asking_) {
        const Product failed = p ? *p : Product{id, id};
        const auto reason = asking_ ? PurchaseFailureReason::ExistingPurchasePending
                                    : PurchaseFailureReason::ProductUnavailable;
        Engine::post([this, failed, reason] {
            if (listener_) listener_->onPurchaseFailed(failed, reason);
        });
        return;
    }
    asking_ = p;
}

void LocalStore::confirm() {
    if (!asking_) return;
    const Product p = *asking_;
    asking_.reset();
    Purchase compra{"local-" + std::to_string(next_++), p.id, Clock::utcNowText(), p.type, false};
    records_.push_back({compra, false});
    save();
    handOver(compra);
}

void LocalStore::cancel() {
    if (!asking_) return;
    const Product p = *asking_;
    asking_.reset();
    Engine::post([this, p] {
        if (listener_) listener_->onPurchaseFailed(p, PurchaseFailureReason::UserCancelled);
    });
}

void LocalStore::deliver(const Purchase& purchase) {
    bool known = false;
    for (const Record& r : records_) known = known || r.purchase.transactionId == purchase.transactionId;
    if (!known && !purchase.restored) {
        records_.push_back({purchase, false});
        save();
    }
    handOver(purchase);
}

void LocalStore::restore(std::function<void(bool)> done) {
    std::vector<Purchase> again;
    for (const Record& r : records_)
        if (r.purchase.type == ProductType::NonConsumable) {
            Purchase p = r.purchase;
            p.restored = true;
            again.push_back(p);
        }
    for (const Purchase& p : again) handOver(p);
    Engine::post([done = std::move(done)] {
        if (done) done(true);
    });
}

void LocalStore::handOver(const Purchase& p) {
    if (!listener_) return;
    if (listener_->processPurchase(p) != ProcessingResult::Complete) return;
    for (Record& r : records_)
        if (r.purchase.transactionId == p.transactionId && !r.finished) {
            r.finished = true;
            save();
        }
}
