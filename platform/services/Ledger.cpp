#include "platform/services/Ledger.h"

#include "platform/services/Log.h"
#include "platform/services/Prefs.h"

#include <sqlite3.h>

namespace {

bool ensureTable(sqlite3* db) {
    return sqlite3_exec(
               db,
               "CREATE TABLE IF NOT EXISTS ledger(seq INTEGER PRIMARY KEY, transaction_id TEXT NOT NULL "
               "UNIQUE, product TEXT NOT NULL, time TEXT NOT NULL, granted INTEGER NOT NULL DEFAULT 0)",
               nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool hasTable(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'ledger'", -1,
                           &st, nullptr) != SQLITE_OK)
        return false;
    const bool found = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return found;
}

void bind(sqlite3_stmt* st, int at, const std::string& text) {
    sqlite3_bind_text(st, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string column(sqlite3_stmt* st, int at) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, at));
    return t ? t : "";
}

bool write(const char* sql, const std::vector<std::string>& values) {
    sqlite3* db = Prefs::database();
    if (!db || !ensureTable(db)) return false;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return false;
    for (size_t i = 0; i < values.size(); ++i) bind(st, static_cast<int>(i) + 1, values[i]);
    const bool ok = sqlite3_step(st) == SQLITE_DONE;
    if (!ok) Log::warn("ledger", std::string("cannot write the ledger: ") + sqlite3_errmsg(db));
    sqlite3_finalize(st);
    return ok;
}

std::vector<Ledger::Row> select(const char* sql, const std::string* key) {
    std::vector<Ledger::Row> rows;
    sqlite3* db = Prefs::database();
    if (!db || !hasTable(db)) return rows;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return rows;
    if (key) bind(st, 1, *key);
    while (sqlite3_step(st) == SQLITE_ROW)
        rows.push_back({column(st, 0), column(st, 1), column(st, 2), sqlite3_column_int(st, 3) != 0});
    sqlite3_finalize(st);
    return rows;
}

} // namespace

bool Ledger::record(const std::string& transactionId, const std::string& product, const std::string& time) {
    return write("INSERT OR IGNORE INTO ledger(transaction_id, product, time, granted) VALUES(?1, ?2, ?3, 0)",
                 {transactionId, product, time});
}

bool Ledger::markGranted(const std::string& transactionId) {
    return write("UPDATE ledger SET granted = 1 WHERE transaction_id = ?1", {transactionId});
}

std::optional<Ledger::Row> Ledger::find(const std::string& transactionId) {
    auto rows = select("SELECT transaction_id, product, time, granted FROM ledger WHERE transaction_id = ?1",
                       &transactionId);
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

std::vector<Ledger::Row> Ledger::all() {
    return select("SELECT transaction_id, product, time, granted FROM ledger ORDER BY seq", nullptr);
}
