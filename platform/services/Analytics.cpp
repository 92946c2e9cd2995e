#include "platform/services/Analytics.h"

#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace {
bool ensureTable(sqlite3* db) {
    return sqlite3_exec(db,
                        "CREATE TABLE IF NOT EXISTS analytics(id INTEGER PRIMARY KEY, time TEXT NOT NULL, "
                        "name TEXT NOT NULL, data TEXT NOT NULL)",
                        nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The connection's synchronous level (0 off ... 3 extra), or -1 when it cannot be read.
int synchronousLevel(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    int level = -1;
    if (sqlite3_prepare_v2(db, "PRAGMA synchronous", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        level = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return level;
}
} // namespace

void Analytics::customEvent(std::string_view name, const Values& values) {
    sqlite3* db = Prefs::database();
    if (!db || !ensureTable(db)) return;
    nlohmann::json data = nlohmann::json::object();
    for (const auto& [k, v] : values) data[k] = v;
    const std::string text = data.dump();
    const std::string now = Clock::utcNowText();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO analytics(time, name, data) VALUES(?1, ?2, ?3)", -1, &st,
                           nullptr) != SQLITE_OK)
        return;
    sqlite3_bind_text(st, 1, now.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, text.c_str(), -1, SQLITE_TRANSIENT);
    // An event is not progress: it need not wait for the disk (the start records one before
    // the first frame), and the log stays whole after a crash; the next save makes it durable.
    const int level = sqlite3_get_autocommit(db) ? synchronousLevel(db) : -1;
    if (level > 1) sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (sqlite3_step(st) != SQLITE_DONE) Log::warn("analytics", "cannot record " + std::string(name));
    sqlite3_finalize(st);
    if (level > 1)
        sqlite3_exec(db, ("PRAGMA synchronous=" + std::to_string(level)).c_str(), nullptr, nullptr, nullptr);
}

std::vector<Analytics::Event> Analytics::recorded(std::string_view name) {
    std::vector<Event> out;
    sqlite3* db = Prefs::database();
    if (!db || !ensureTable(db)) return out;
    sqlite3_stmt* st = nullptr;
    const char* sql = name.empty() ? "SELECT time, name, data FROM analytics ORDER BY id"
                                   : "SELECT time, name, data FROM analytics WHERE name = ?1 ORDER BY id";
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return out;
    if (!name.empty()) sqlite3_bind_text(st, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW) {
        Event e;
        e.time = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        e.name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        // The false argument turns off exceptions: bad JSON gives a value that is not an object,
        // and the event is still returned, with no values.
        auto data =
            nlohmann::json::parse(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)), nullptr, false);
        if (data.is_object())
            for (auto& [k, v] : data.items())
                if (v.is_number_integer()) e.values.emplace_back(k, v.get<int>());
        out.push_back(std::move(e));
    }
    sqlite3_finalize(st);
    return out;
}
