#pragma once
// Every transaction the game was handed (a purchase, an offer's credits), as a table in the
// preference store's own database: transaction id, product, time, and whether it was granted.
#include <optional>
#include <string>
#include <vector>

namespace Ledger {

struct Row {
    std::string transactionId;
    std::string product;
    std::string time;
    bool granted = false;
};

// Adds the transaction as not granted yet; a transaction id already there is left as it is.
// False when it did not reach the file.
bool record(const std::string& transactionId, const std::string& product, const std::string& time);
bool markGranted(const std::string& transactionId);
std::optional<Row> find(const std::string& transactionId);
// Oldest first. Reading never creates the table, so a read-only store stays untouched.
std::vector<Row> all();

} // namespace Ledger
