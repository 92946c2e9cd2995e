#include "platform/services/Prefs.h"

#include "platform/services/Clock.h"
#include "platform/services/Log.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL "
    "CHECK(type IN ('string','int','float')), value NOT NULL)";

sqlite3* db = nullptr;
std::filesystem::path dbPath;
std::optional<std::filesystem::path> lastMovedAside;
int transactionDepth = 0;
bool transactionFailed = false;
std::unordered_map<std::string, sqlite3_stmt*> statements;

void finalizeAll() {
    for (auto& [sql, st] : statements) sqlite3_finalize(st);
    statements.clear();
}

sqlite3_stmt* prepare(const char* sql) {
    if (!db) return nullptr;
    auto it = statements.find(sql);
    if (it != statements.end()) {
        sqlite3_reset(it->second);
        sqlite3_clear_bindings(it->second);
        return it->second;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
        Log::write(std::string("prefs: cannot prepare statement: ") + sqlite3_errmsg(db));
        return nullptr;
    }
    statements.emplace(sql, st);
    return st;
}

bool exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        Log::write(std::string("prefs: ") + sql + ": " + (err ? err : "error"));
        sqlite3_free(err);
        return false;
    }
    return true;
}

void bindKey(sqlite3_stmt* st, int at, std::string_view key) {
    sqlite3_bind_text(st, at, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// Opens and checks one file; on any trouble leaves db closed and says why.
bool openChecked(const std::filesystem::path& file, std::string& why) {
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
    if (rc != SQLITE_OK) {
        why = handle ? sqlite3_errmsg(handle) : "cannot open";
        sqlite3_close(handle);
        return false;
    }
    db = handle;
    sqlite3_busy_timeout(db, 5000);
    sqlite3_extended_result_codes(db, 1);
    auto fail = [&](const char* what) {
        why = std::string(what) + ": " + sqlite3_errmsg(db);
        finalizeAll();
        sqlite3_close(db);
        db = nullptr;
        return false;
    };
    // quick_check reads every page, so a damaged file is caught here and not half-way through a load.
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK)
        return fail("not a database");
    rc = sqlite3_step(st);
    std::string verdict = rc == SQLITE_ROW && sqlite3_column_text(st, 0)
                              ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0))
                              : "";
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return fail("damaged");
    if (verdict != "ok") {
        why = "integrity check failed: " + verdict;
        sqlite3_close(db);
        db = nullptr;
        return false;
    }
    if (sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("journal");
    if (sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("sync");
    if (sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return fail("schema");
    // A table of that name but another shape would break every read later: treat it as damage.
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs LIMIT 0", -1, &st, nullptr) != SQLITE_OK)
        return fail("unexpected prefs table");
    sqlite3_finalize(st);
    return true;
}

std::filesystem::path asideName(const std::filesystem::path& file) {
    // Compact UTC stamp: no colons, so the name is valid on every file system.
    std::string stamp;
    for (char c : Clock::utcNowText())
        if (c != '-' && c != ':') stamp += c;
    std::filesystem::path aside = file;
    aside += ".corrupt-" + stamp;
    for (int n = 1; std::filesystem::exists(aside); ++n) {
        aside = file;
        aside += ".corrupt-" + stamp + "-" + std::to_string(n);
    }
    return aside;
}

void openInMemory() {
    sqlite3_open(":memory:", &db);
    exec(kSchema);
}

std::string columnText(sqlite3_stmt* st, int col) {
    const unsigned char* t = sqlite3_column_text(st, col);
    return t ? reinterpret_cast<const char*>(t) : "";
}

std::string floatText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

// The row's stored type, or empty when the key is missing.
std::string typeOf(std::string_view key, sqlite3_stmt*& row) {
    row = prepare("SELECT type, value FROM prefs WHERE key = ?1");
    if (!row) return {};
    bindKey(row, 1, key);
    if (sqlite3_step(row) != SQLITE_ROW) return {};
    return columnText(row, 0);
}

void put(std::string_view key, const char* type, auto bindValue) {
    if (!db) openInMemory();
    // REPLACE rather than an upsert: with no triggers or foreign keys it means the same here,
    // and it needs no statement journal, which made a whole save several times slower.
    sqlite3_stmt* st = prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)");
    if (!st) return;
    bindKey(st, 1, key);
    sqlite3_bind_text(st, 2, type, -1, SQLITE_STATIC);
    bindValue(st);
    if (sqlite3_step(st) != SQLITE_DONE) {
        Log::write(std::string("prefs: cannot write ") + std::string(key) + ": " + sqlite3_errmsg(db));
        if (transactionDepth > 0) transactionFailed = true;
    }
    sqlite3_reset(st);
}

} // namespace

bool Prefs::open(const std::filesystem::path& file) {
    close();
    lastMovedAside.reset();
    dbPath = file;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::string why;
    if (openChecked(file, why)) return true;

    if (std::filesystem::exists(file, ec)) {
        const auto aside = asideName(file);
        std::filesystem::rename(file, aside, ec);
        if (!ec) {
            // The journal files belong to the damaged database; keep them beside it.
            for (const char* suffix : {"-wal", "-shm"}) {
                auto side = file;
                side += suffix;
                auto sideAside = aside;
                sideAside += suffix;
                std::error_code ignore;
                if (std::filesystem::exists(side, ignore)) std::filesystem::rename(side, sideAside, ignore);
            }
            lastMovedAside = aside;
            Log::write("prefs: " + file.string() + " could not be read (" + why + "); moved it to " +
                       aside.string() + " and started a fresh profile");
            std::string again;
            if (openChecked(file, again)) return true;
            why = again;
        } else {
            Log::write("prefs: " + file.string() + " could not be read (" + why +
                       ") and could not be moved aside: " + ec.message());
        }
    }
    Log::write("prefs: cannot use " + file.string() + " (" + why + "); this run is not saved");
    openInMemory();
    return false;
}

void Prefs::close() {
    if (!db) return;
    finalizeAll();
    sqlite3_close(db);
    db = nullptr;
    transactionDepth = 0;
    transactionFailed = false;
}

bool Prefs::isOpen() {
    return db != nullptr;
}
const std::filesystem::path& Prefs::path() {
    return dbPath;
}
std::optional<std::filesystem::path> Prefs::movedAside() {
    return lastMovedAside;
}
sqlite3* Prefs::database() {
    if (!db) openInMemory();
    return db;
}

std::string Prefs::getString(std::string_view key, std::string_view def) {
    sqlite3_stmt* row;
    if (typeOf(key, row) != "string") return std::string(def);
    return columnText(row, 1);
}

int Prefs::getInt(std::string_view key, int def) {
    sqlite3_stmt* row;
    if (typeOf(key, row) != "int") return def;
    const sqlite3_int64 v = sqlite3_column_int64(row, 1);
    if (v < INT32_MIN || v > INT32_MAX) return def;
    return static_cast<int>(v);
}

float Prefs::getFloat(std::string_view key, float def) {
    sqlite3_stmt* row;
    if (typeOf(key, row) != "float") return def;
    return static_cast<float>(sqlite3_column_double(row, 1));
}

void Prefs::setString(std::string_view key, std::string_view value) {
    put(key, "string", [&](sqlite3_stmt* st) {
        sqlite3_bind_text(st, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

void Prefs::setInt(std::string_view key, int value) {
    put(key, "int", [&](sqlite3_stmt* st) { sqlite3_bind_int(st, 3, value); });
}

void Prefs::setFloat(std::string_view key, float value) {
    // SQLite has no NaN; an unreadable number is stored as 0 rather than failing the save.
    const double v = std::isfinite(value) ? static_cast<double>(value) : 0.0;
    put(key, "float", [&](sqlite3_stmt* st) { sqlite3_bind_double(st, 3, v); });
}

bool Prefs::hasKey(std::string_view key) {
    sqlite3_stmt* row;
    return !typeOf(key, row).empty();
}

void Prefs::deleteKey(std::string_view key) {
    if (!db) return;
    sqlite3_stmt* st = prepare("DELETE FROM prefs WHERE key = ?1");
    if (!st) return;
    bindKey(st, 1, key);
    sqlite3_step(st);
    sqlite3_reset(st);
}

void Prefs::deleteAll() {
    if (!db) return;
    exec("DELETE FROM prefs");
}

std::optional<Prefs::Entry> Prefs::entry(std::string_view key) {
    sqlite3_stmt* row;
    const std::string type = typeOf(key, row);
    if (type.empty()) return std::nullopt;
    Entry e{std::string(key), type,
            type == "float" ? floatText(sqlite3_column_double(row, 1)) : columnText(row, 1)};
    return e;
}

std::vector<Prefs::Entry> Prefs::all() {
    std::vector<Entry> out;
    sqlite3_stmt* st = prepare("SELECT key, type, value FROM prefs ORDER BY key");
    if (!st) return out;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const std::string type = columnText(st, 1);
        out.push_back({columnText(st, 0), type,
                       type == "float" ? floatText(sqlite3_column_double(st, 2)) : columnText(st, 2)});
    }
    sqlite3_reset(st);
    return out;
}

Prefs::Transaction::Transaction() {
    if (!db) openInMemory();
    if (transactionDepth++ == 0) {
        owner = true;
        transactionFailed = false;
        // IMMEDIATE takes the write lock up front, so a save never fails half-way on a busy file.
        if (!exec("BEGIN IMMEDIATE")) transactionFailed = true;
    }
}

Prefs::Transaction::~Transaction() {
    if (!done && owner && db) {
        exec("ROLLBACK");
        done = true;
    } else if (!done) {
        // An inner scope that gave up spoils the whole save.
        transactionFailed = true;
    }
    if (transactionDepth > 0) --transactionDepth;
}

bool Prefs::Transaction::commit() {
    if (done) return !transactionFailed;
    done = true;
    if (!owner) return true;
    if (!db) return false;
    if (transactionFailed) {
        exec("ROLLBACK");
        Log::write("prefs: save rolled back, the previous data is kept");
        return false;
    }
    if (!exec("COMMIT")) {
        exec("ROLLBACK");
        return false;
    }
    return true;
}
