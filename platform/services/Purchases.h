#pragma once
// The in-app purchase service behind one interface, with our own local store as the default:
// a confirmation dialog instead of a payment, and its own record of every transaction so that
// one the game could not finish is handed over again at the next start, as stores do.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct Product {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = true;
};

struct Purchase {
    std::string transactionId;
    std::string productId;
    std::string time; // UTC, as Clock writes it
    ProductType type = ProductType::Consumable;
    bool restored = false;
};

// What the game did with a purchase: Complete lets the store forget it; Pending keeps it in
// the store's record, to be handed over again at the next initialisation.
enum class ProcessingResult { Complete, Pending };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ProductUnavailable,
    ExistingPurchasePending,
    UserCancelled
};
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
const char* toString(PurchaseFailureReason r);
const char* toString(InitializationFailureReason r);

class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;
    virtual void onInitialized() = 0;
    virtual void onInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual ProcessingResult processPurchase(const Purchase& purchase) = 0;
    virtual void onPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class PurchaseService {
public:
    virtual ~PurchaseService() = default;
    // The listener must outlive the service's use of it, or be replaced first.
    virtual void initialize(const std::vector<ProductDefinition>& products, PurchaseListener* listener) = 0;
    virtual bool isInitialized() const = 0;
    virtual std::optional<Product> product(const std::string& id) const = 0;
    virtual void purchase(const std::string& id) = 0;
    // Whether this store can restore purchases, and the platform's name for the log.
    virtual bool canRestore() const = 0;
    virtual std::string platformName() const = 0;
    virtual void restore(std::function<void(bool ok)> done) = 0;
};

class LocalStore : public PurchaseService {
public:
    static constexpr const char* recordName = "localstore.json";
    struct Record {
        Purchase purchase;
        bool finished = false;
    };

    // The record lives in `folder` (the save data's); an empty path keeps it in memory only.
    explicit LocalStore(std::filesystem::path folder = {});

    void initialize(const std::vector<ProductDefinition>& products, PurchaseListener* listener) override;
    bool isInitialized() const override { return initialized_; }
    std::optional<Product> product(const std::string& id) const override;
    void purchase(const std::string& id) override;
    bool canRestore() const override { return true; }
    std::string platformName() const override { return "LocalStore"; }
    // Hands over again every non-consumable the record holds.
    void restore(std::function<void(bool ok)> done) override;

    // The store's confirmation dialog: the product it asks about, and the player's answer.
    const std::optional<Product>& asking() const { return asking_; }
    void confirm();
    void cancel();

    // A transaction as another device or a replay would deliver it; for the developer screen
    // and the tests.
    void deliver(const Purchase& purchase);
    const std::vector<Record>& records() const { return records_; }
    // False when the record could not be written (a full disk, a read-only folder).
    bool recordWritten() const { return recordWritten_; }

private:
    void load();
    void save();
    void handOver(const Purchase& p);

    std::filesystem::path folder_;
    bool initialized_ = false;
    PurchaseListener* listener_ = nullptr;
    std::vector<ProductDefinition> products_;
    std::optional<Product> asking_;
    std::vector<Record> records_;
    long long next_ = 1;
    bool recordWritten_ = true;
};

namespace Purchases {
// The installed service; a local store whose record is in memory until one is installed.
PurchaseService& service();
LocalStore* local();
void install(std::unique_ptr<PurchaseService> service);
} // namespace Purchases
