#include "platform/services/Prefs.h"

#include "platform/services/Clock.h"
#include "platform/services/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <thread>
#include <unordered_map>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL "
    "CHECK(type IN ('string','int','float')), value NOT NULL)";

using Value = Prefs::Stored;

bool same(const Value& a, const Value& b) {
    if (a.type != b.type || a.sound != b.sound) return false;
    if (a.type == "int") return a.i == b.i;
    if (a.type == "float") return std::memcmp(&a.f, &b.f, sizeof a.f) == 0;
    return a.s == b.s;
}

sqlite3* db = nullptr;
fs::path dbPath;
Prefs::Mode openMode = Prefs::Mode::ReadWrite;
Prefs::Status state = Prefs::Status::Memory;
std::optional<fs::path> lastMovedAside;
std::optional<fs::path> lastWalKept;
// Where this run reads a copy of a store it could not read in place, if it does.
fs::path readCopyDir;
int lastRecovered = 0;
int lastFallback = 0;
std::string errorText;
Prefs::Problem problemKind = Prefs::Problem::None;

// What the file holds, as of dataVersion; valid only while knownValid.
std::unordered_map<std::string, Value> known;
bool knownValid = false;
long long dataVersion = -1;
// Prefs::generation(): never reset, so no store of a later open can repeat an earlier count.
std::uint64_t generationCount = 1;

// Writes that were committed by the game but have not reached the disk yet, and the writes
// of the open transaction. nullopt deletes the key.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view k) const { return std::hash<std::string_view>{}(k); }
};
using Batch = std::unordered_map<std::string, std::optional<Value>, KeyHash, std::equal_to<>>;
Batch pending;
bool pendingClear = false;
Batch staged;
bool stagedClear = false;
int transactionDepth = 0;
// Whether the open transaction has looked at the file yet: its first read does, and every
// later one sees that snapshot. A transaction that only writes never looks before its commit.
bool transactionLooked = false;
bool transactionSpoiled = false;

enum class Verdict { Ok, Damaged, Error };

Verdict classify(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Verdict::Damaged : Verdict::Error;
}

std::string message(sqlite3* handle, int rc) {
    std::string m = sqlite3_errstr(rc);
    if (handle) {
        const std::string detail = sqlite3_errmsg(handle);
        if (detail != m && detail != "not an error") m = detail;
    }
    return m;
}

// What went wrong, from the result code and what the system said: SQLite reports a full
// disk met by an fsync, or a failed read, under other names.
Prefs::Problem kindOf(sqlite3* handle, int rc) {
    const int primary = rc & 0xff;
    const int e = handle ? sqlite3_system_errno(handle) : 0;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return Prefs::Problem::Busy;
    if (primary == SQLITE_FULL || e == ENOSPC || e == EDQUOT) return Prefs::Problem::DiskFull;
    if (primary == SQLITE_READONLY || e == EROFS) return Prefs::Problem::ReadOnly;
    if (primary == SQLITE_PERM || primary == SQLITE_AUTH || e == EACCES || e == EPERM)
        return Prefs::Problem::NoPermission;
    if (e == EIO || primary == SQLITE_IOERR) return Prefs::Problem::InputOutput;
    return Prefs::Problem::Other;
}

std::string reasonText(sqlite3* handle, int rc) {
    switch (kindOf(handle, rc)) {
    case Prefs::Problem::DiskFull:
        return "the disk is full";
    case Prefs::Problem::ReadOnly:
        return "the file or its disk is read-only";
    case Prefs::Problem::NoPermission:
        return "no permission to write the file";
    case Prefs::Problem::Busy:
        return "another program holds the file";
    case Prefs::Problem::InputOutput:
        return std::string("the disk failed to read or write: ") +
               std::strerror(sqlite3_system_errno(handle) ? sqlite3_system_errno(handle) : EIO);
    default:
        return message(handle, rc);
    }
}

int run(sqlite3* handle, const char* sql) {
    return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
}

void bindText(sqlite3_stmt* st, int at, std::string_view text) {
    sqlite3_bind_text(st, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

Value readValue(sqlite3_stmt* st, int typeCol, int valueCol) {
    Value v;
    const unsigned char* t = sqlite3_column_text(st, typeCol);
    v.type = t ? reinterpret_cast<const char*>(t) : "";
    const int kind = sqlite3_column_type(st, valueCol);
    if (v.type == "int") {
        v.sound = kind == SQLITE_INTEGER;
        v.i = sqlite3_column_int64(st, valueCol);
    } else if (v.type == "float") {
        v.sound = kind == SQLITE_FLOAT || kind == SQLITE_INTEGER;
        v.f = sqlite3_column_double(st, valueCol);
    } else {
        v.sound = kind == SQLITE_TEXT;
    }
    // Kept as text in every case, so a value of the wrong kind can still be shown.
    const unsigned char* s = sqlite3_column_text(st, valueCol);
    v.s = s ? std::string(reinterpret_cast<const char*>(s),
                          static_cast<size_t>(sqlite3_column_bytes(st, valueCol)))
            : "";
    return v;
}

void bindValue(sqlite3_stmt* st, int at, const Value& v) {
    if (v.type == "int")
        sqlite3_bind_int64(st, at, v.i);
    else if (v.type == "float")
        sqlite3_bind_double(st, at, v.f);
    else
        bindText(st, at, v.s);
}

// Statements of the open connection that every save uses, prepared once. Each is reset
// right after it is stepped, so none keeps a read snapshot open.
struct Cached {
    sqlite3_stmt* version = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
} cached;

void finalizeCached() {
    for (sqlite3_stmt* st : {cached.version, cached.put, cached.del, cached.begin, cached.commit})
        sqlite3_finalize(st);
    cached = {};
}

int prepareCached(sqlite3_stmt*& st, const char* sql) {
    if (st) return SQLITE_OK;
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
}

// Runs a kept statement that returns no rows, leaving it reset.
int runCached(sqlite3_stmt*& st, const char* sql) {
    int rc = prepareCached(st, sql);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

long long queryDataVersion(sqlite3* handle, int& rc) {
    sqlite3_stmt* own = nullptr;
    sqlite3_stmt* st = nullptr;
    if (handle == db) {
        rc = prepareCached(cached.version, "PRAGMA data_version");
        st = cached.version;
    } else {
        rc = sqlite3_prepare_v2(handle, "PRAGMA data_version", -1, &own, nullptr);
        st = own;
    }
    if (rc != SQLITE_OK) return -1;
    rc = sqlite3_step(st);
    long long v = rc == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
    if (rc == SQLITE_ROW) rc = SQLITE_OK;
    sqlite3_reset(st);
    sqlite3_finalize(own);
    return v;
}

// Reads the whole table into `known`. Callers hold a transaction or run it as one statement.
int loadKnown() {
    ++generationCount;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    std::unordered_map<std::string, Value> rows;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(st, 0);
        if (k) rows[reinterpret_cast<const char*>(k)] = readValue(st, 1, 2);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return rc;
    known = std::move(rows);
    knownValid = true;
    return SQLITE_OK;
}

// Brings `known` up to date with the file when another connection has written to it.
int refresh() {
    if (!db) return SQLITE_MISUSE;
    if (knownValid && transactionDepth > 0 && transactionLooked)
        return SQLITE_OK; // one snapshot per transaction
    int rc = SQLITE_OK;
    const long long v = queryDataVersion(db, rc);
    if (rc != SQLITE_OK) return rc;
    transactionLooked = transactionDepth > 0;
    if (knownValid && v == dataVersion) return SQLITE_OK;
    if ((rc = run(db, "BEGIN")) != SQLITE_OK) return rc;
    dataVersion = queryDataVersion(db, rc);
    if (rc == SQLITE_OK) rc = loadKnown();
    if (rc == SQLITE_OK) rc = run(db, "COMMIT");
    if (rc != SQLITE_OK) {
        run(db, "ROLLBACK");
        knownValid = false;
    }
    return rc;
}

void openInMemory() {
    sqlite3_open(":memory:", &db);
    run(db, kSchema);
    ++generationCount;
    known.clear();
    knownValid = true;
    int rc = SQLITE_OK;
    dataVersion = queryDataVersion(db, rc);
}

// The value a read sees: the open transaction's writes, then the ones waiting for the
// disk, then the file.
const std::optional<Value>* lookupWritten(std::string_view key) {
    if (auto it = staged.find(key); it != staged.end()) return &it->second;
    if (stagedClear) {
        static const std::optional<Value> none;
        return &none;
    }
    if (auto it = pending.find(key); it != pending.end()) return &it->second;
    if (pendingClear) {
        static const std::optional<Value> none;
        return &none;
    }
    return nullptr;
}

std::optional<Value> lookup(std::string_view key) {
    if (!db) return std::nullopt;
    if (auto* w = lookupWritten(key)) return *w;
    refresh();
    if (auto it = known.find(std::string(key)); it != known.end()) return it->second;
    return std::nullopt;
}

// Writes `batch` over what the file holds, in one transaction. Only rows that differ are written.
int writeBatch(const Batch& batch, bool clearFirst, int waitMs) {
    std::vector<const Batch::value_type*> changes;
    auto collect = [&] {
        changes.clear();
        for (const auto& entry : batch) {
            const auto& [key, v] = entry;
            auto it = known.find(key);
            const bool differs = !v ? (it != known.end() && !clearFirst)
                                    : (clearFirst || it == known.end() || !same(it->second, *v));
            if (differs) changes.push_back(&entry);
        }
    };
    // Rows that differ from what the store last saw take the lock in any case, and what the file
    // holds is checked under it; only a batch that seems to change nothing looks at the file first.
    collect();
    if (!knownValid || changes.empty()) {
        // Nothing to change: no lock, no commit, no fsync.
        if (refresh() == SQLITE_OK) {
            collect();
            if (changes.empty() && !(clearFirst && !known.empty())) return SQLITE_OK;
        }
    }
    sqlite3_busy_timeout(db, waitMs);
    int rc = runCached(cached.begin, "BEGIN IMMEDIATE");
    sqlite3_busy_timeout(db, Prefs::defaultWaitMs);
    if (rc != SQLITE_OK) {
        errorText = reasonText(db, rc);
        problemKind = kindOf(db, rc);
        return rc;
    }
    // Under the write lock: if anyone else wrote meanwhile, compare against what they left.
    const long long v = queryDataVersion(db, rc);
    if (rc == SQLITE_OK && (!knownValid || v != dataVersion)) {
        rc = loadKnown();
        dataVersion = v;
        collect();
    }
    if (rc == SQLITE_OK && clearFirst) rc = run(db, "DELETE FROM prefs");
    // REPLACE rather than an upsert: with no triggers or foreign keys it means the same here,
    // and it needs no statement journal.
    if (rc == SQLITE_OK)
        rc = prepareCached(cached.put, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)");
    if (rc == SQLITE_OK) rc = prepareCached(cached.del, "DELETE FROM prefs WHERE key = ?1");
    for (size_t n = 0; rc == SQLITE_OK && n < changes.size(); ++n) {
        const auto& [key, val] = *changes[n];
        sqlite3_stmt* st = val ? cached.put : cached.del;
        bindText(st, 1, key);
        if (val) {
            sqlite3_bind_text(st, 2, val->type.c_str(), -1, SQLITE_TRANSIENT);
            bindValue(st, 3, *val);
        }
        rc = sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    if (rc == SQLITE_OK) rc = runCached(cached.commit, "COMMIT");
    if (rc != SQLITE_OK) {
        // Read before the rollback, whose own message would take its place.
        errorText = reasonText(db, rc);
        problemKind = kindOf(db, rc);
        run(db, "ROLLBACK");
        // What reached the file is not known for sure: compare against the file next time.
        knownValid = false;
        ++generationCount;
        return rc;
    }
    if (clearFirst) known.clear();
    for (const auto* entry : changes) {
        const auto& [key, val] = *entry;
        if (val)
            known[key] = *val;
        else
            known.erase(key);
    }
    return SQLITE_OK;
}

void reopenForWriting();

// One line per spell of failures, not one per retry.
bool failureSaid = false;

bool flush(int waitMs) {
    if (!db) return pending.empty() && !pendingClear;
    if (pending.empty() && !pendingClear) return true;
    if (state == Prefs::Status::ReadOnly && openMode == Prefs::Mode::ReadWrite) {
        // Within the caller's wait, not the long one of a start.
        const int startWait = Prefs::openWaitMs;
        Prefs::openWaitMs = waitMs;
        reopenForWriting();
        Prefs::openWaitMs = startWait;
    }
    const std::string whyNotWritable = errorText;
    const Prefs::Problem kindNotWritable = problemKind;
    const int rc = writeBatch(pending, pendingClear, waitMs);
    // A connection that only reads refuses every write as read-only: the reason is why it
    // could not be opened for writing.
    if (rc != SQLITE_OK && state == Prefs::Status::ReadOnly && kindNotWritable != Prefs::Problem::None) {
        errorText = whyNotWritable;
        problemKind = kindNotWritable;
    }
    if (state == Prefs::Status::Unavailable) {
        // The file could not be read: nothing of this run may replace it. Memory keeps the writes.
        if (rc == SQLITE_OK) {
            pending.clear();
            pendingClear = false;
        }
        return false;
    }
    if (rc == SQLITE_OK) {
        pending.clear();
        pendingClear = false;
        if (failureSaid) Log::warn("prefs", "the save reached " + dbPath.string() + " after all");
        failureSaid = false;
        problemKind = Prefs::Problem::None;
        errorText.clear();
        return true;
    }
    if (!failureSaid)
        Log::warn("prefs", "the save did not reach " + dbPath.string() + " (" + errorText +
                               "); it is kept and tried again at the next save");
    failureSaid = true;
    return false;
}

void stage(std::string_view key, std::optional<Value> v) {
    ++generationCount;
    if (auto it = staged.find(key); it != staged.end())
        it->second = std::move(v);
    else
        staged.emplace(std::string(key), std::move(v));
}

bool commitStaged(int waitMs) {
    if (stagedClear) {
        pending.clear();
        pendingClear = true;
    }
    if (pending.empty())
        pending.swap(staged);
    else
        for (auto& [k, v] : staged) pending.insert_or_assign(k, std::move(v));
    staged.clear();
    stagedClear = false;
    return flush(waitMs);
}

bool setValue(std::string_view key, Value v) {
    if (!db) openInMemory();
    stage(key, std::move(v));
    if (transactionDepth > 0) return true;
    return commitStaged(Prefs::defaultWaitMs);
}

std::string floatText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

std::string shownValue(const Value& v) {
    if (v.type == "float" && v.sound) return floatText(v.f);
    if (v.type == "int" && v.sound) return std::to_string(v.i);
    return v.s;
}

fs::path sideFile(const fs::path& file, const char* suffix) {
    fs::path p = file;
    p += suffix;
    return p;
}

std::uintmax_t sizeOr0(const fs::path& p) {
    std::error_code ec;
    const auto n = fs::file_size(p, ec);
    return ec ? 0 : n;
}

// ------------------------------------------------------------------ opening

struct Attempt {
    Verdict verdict = Verdict::Ok;
    std::string why;
    int rc = SQLITE_OK;
    Prefs::Problem kind = Prefs::Problem::None;
    sqlite3* handle = nullptr; // left open when damaged, so it can be set aside and read first
};

// A table definition as words, whatever its spacing and letter case; the creation's
// "IF NOT EXISTS" is not part of what SQLite keeps.
std::string normalisedSql(std::string_view sql) {
    std::string out;
    bool space = false;
    for (char c : sql) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            space = !out.empty();
            continue;
        }
        if (space && !(c == '(' || c == ')' || c == ',') && !(out.back() == '(' || out.back() == ','))
            out += ' ';
        space = false;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const std::string optional = "create table if not exists ";
    if (out.rfind(optional, 0) == 0) out = "create table " + out.substr(optional.size());
    return out;
}

Attempt attemptOpen(const fs::path& file, bool readOnly) {
    Attempt a;
    std::string uri = "file:";
    for (char c : file.string()) {
        if (c == '?' || c == '#' || c == '%') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            uri += buf;
        } else {
            uri += c;
        }
    }
    int flags = SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    if (readOnly) {
        flags |= SQLITE_OPEN_READONLY;
        // With an empty or no -wal, every save is in the main file: read it as it stands, so
        // that looking leaves no -wal or -shm behind and needs no room on the disk.
        uri += sizeOr0(sideFile(file, "-wal")) > 0 ? "?mode=ro" : "?immutable=1";
    } else {
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    }
    sqlite3* h = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &h, flags, nullptr);
    auto fail = [&](const std::string& what, int code) {
        a.rc = code;
        a.verdict = classify(code);
        a.kind = kindOf(h, code);
        a.why = what + ": " + (a.kind == Prefs::Problem::Other ? message(h, code) : reasonText(h, code));
        if (a.verdict == Verdict::Damaged) {
            a.handle = h;
        } else {
            sqlite3_close(h);
        }
        return a;
    };
    if (rc != SQLITE_OK) return fail("open", rc);
    sqlite3_extended_result_codes(h, 1);
    sqlite3_busy_timeout(h, Prefs::openWaitMs);

    // A full check: a quick one does not see an index that no longer matches its table.
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(h, "PRAGMA integrity_check", -1, &st, nullptr);
    if (rc != SQLITE_OK) return fail("check", rc);
    std::string verdict;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        if (verdict.empty() && t) verdict = reinterpret_cast<const char*>(t);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return fail("check", rc);
    if (verdict != "ok") {
        a.verdict = Verdict::Damaged;
        a.why = "integrity check: " + verdict;
        a.handle = h;
        return a;
    }
    // The table as it was found, judged before anything changes the file: a damaged one is
    // set aside byte for byte.
    rc = sqlite3_prepare_v2(h, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1,
                            &st, nullptr);
    if (rc != SQLITE_OK) return fail("table", rc);
    std::optional<std::string> tableSql;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        tableSql = t ? reinterpret_cast<const char*>(t) : "";
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return fail("table", rc);
    if (tableSql && normalisedSql(*tableSql) != normalisedSql(kSchema)) {
        // Rows that pass under another definition would still refuse every save.
        a.verdict = Verdict::Damaged;
        a.why = "unexpected prefs table definition: " + *tableSql;
        a.handle = h;
        return a;
    }
    if (!readOnly && sqlite3_db_readonly(h, "main") == 1) {
        a.rc = SQLITE_READONLY;
        a.verdict = Verdict::Error;
        a.kind = Prefs::Problem::ReadOnly;
        a.why = "the file is read-only";
        sqlite3_close(h);
        return a;
    }
    if (!readOnly) {
        if ((rc = run(h, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail("journal", rc);
        if ((rc = run(h, "PRAGMA synchronous=FULL")) != SQLITE_OK) return fail("sync", rc);
        if ((rc = run(h, kSchema)) != SQLITE_OK) return fail("schema", rc);
    }
    rc = sqlite3_prepare_v2(h, "SELECT key, type, value FROM prefs LIMIT 0", -1, &st, nullptr);
    sqlite3_finalize(st);
    const bool hasTable = rc == SQLITE_OK;
    if (!hasTable && !(readOnly && rc == SQLITE_ERROR && std::strstr(sqlite3_errmsg(h), "no such table"))) {
        // A table of that name but another shape would break every read: damage.
        if ((rc & 0xff) == SQLITE_ERROR) {
            a.verdict = Verdict::Damaged;
            a.why = std::string("unexpected prefs table: ") + sqlite3_errmsg(h);
            a.handle = h;
            return a;
        }
        return fail("table", rc);
    }
    db = h;
    known.clear();
    knownValid = !hasTable;
    if (hasTable && (rc = refresh()) != SQLITE_OK) {
        finalizeCached();
        db = nullptr;
        return fail("read", rc);
    }
    if (!hasTable) dataVersion = queryDataVersion(h, rc);
    a.handle = h;
    return a;
}

// A store opened read-only because writing failed: once the disk has room or the file is
// writable again, the next save gets a connection that can write.
void reopenForWriting() {
    ++generationCount;
    sqlite3* old = db;
    Cached oldCached = cached;
    cached = {};
    db = nullptr;
    const auto oldKnown = known;
    const bool oldValid = knownValid;
    const long long oldVersion = dataVersion;
    Attempt a = attemptOpen(dbPath, false);
    if (a.verdict == Verdict::Ok) {
        std::swap(cached, oldCached);
        finalizeCached();
        cached = oldCached;
        sqlite3_close(old);
        state = Prefs::Status::Ok;
        return;
    }
    if (a.verdict == Verdict::Damaged) {
        sqlite3_db_config(a.handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(a.handle);
    } else {
        errorText = a.why;
        problemKind = a.kind;
    }
    db = old;
    cached = oldCached;
    known = oldKnown;
    knownValid = oldValid;
    dataVersion = oldVersion;
}

fs::path asideName(const fs::path& file) {
    // Compact UTC stamp: no colons, so the name is valid on every file system.
    std::string stamp;
    for (char c : Clock::utcNowText())
        if (c != '-' && c != ':') stamp += c;
    fs::path aside = file;
    aside += ".corrupt-" + stamp;
    for (int n = 1; fs::exists(aside); ++n) {
        aside = file;
        aside += ".corrupt-" + stamp + "-" + std::to_string(n);
    }
    return aside;
}

// A copy on the disk for good: synced before anything it keeps is removed.
bool copyExact(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::exists(from, ec)) return true;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) return false;
    const int fd = ::open(to.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// A rename is durable only once its folder is.
void syncFolder(const fs::path& p) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

struct Row {
    std::string key;
    Value value;
};

// Every row of the prefs table that still reads back, newest write of a key last.
std::vector<Row> salvage(sqlite3* h) {
    std::vector<Row> rows;
    std::unordered_map<std::string, size_t> at;
    sqlite3_stmt* st = nullptr;
    // NOT INDEXED: walk the table itself; its key index may be the damaged part.
    if (sqlite3_prepare_v2(h, "SELECT rowid, key, type, value FROM prefs NOT INDEXED WHERE rowid > ?1", -1,
                           &st, nullptr) != SQLITE_OK)
        return rows;
    sqlite3_int64 last = -1;
    sqlite3_int64 jump = 1;
    for (int restarts = 0; restarts < 64; ++restarts) {
        sqlite3_bind_int64(st, 1, last);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            last = sqlite3_column_int64(st, 0);
            jump = 1;
            const unsigned char* k = sqlite3_column_text(st, 1);
            Value v = readValue(st, 2, 3);
            if (!k || sqlite3_column_type(st, 3) == SQLITE_NULL ||
                (v.type != "string" && v.type != "int" && v.type != "float"))
                continue;
            Row r{reinterpret_cast<const char*>(k), std::move(v)};
            // REPLACE gives a rewritten key a higher rowid: the later row is the newer value.
            if (auto it = at.find(r.key); it != at.end()) {
                rows[it->second] = std::move(r);
            } else {
                at[r.key] = rows.size();
                rows.push_back(std::move(r));
            }
        }
        sqlite3_reset(st);
        if (rc == SQLITE_DONE) break;
        // A page that does not read: skip ahead past it, further each time.
        last += jump;
        jump = std::min<sqlite3_int64>(jump * 4, 1 << 20);
    }
    sqlite3_finalize(st);
    return rows;
}

// A -wal whose main file is gone still holds whole pages: give it a blank main file of the
// same page size and let SQLite read it as usual.
sqlite3* openOrphanWal(const fs::path& wal, const fs::path& work) {
    std::ifstream in(wal, std::ios::binary);
    unsigned char header[32] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (!in) return nullptr;
    const unsigned pageSize = (unsigned(header[8]) << 24) | (unsigned(header[9]) << 16) |
                              (unsigned(header[10]) << 8) | unsigned(header[11]);
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1))) return nullptr;
    std::error_code ec;
    for (const char* s : {"", "-wal", "-shm"}) fs::remove(sideFile(work, s), ec);
    sqlite3* h = nullptr;
    if (sqlite3_open(work.c_str(), &h) != SQLITE_OK) {
        sqlite3_close(h);
        return nullptr;
    }
    const std::string pragma = "PRAGMA page_size=" + std::to_string(pageSize);
    run(h, pragma.c_str());
    run(h, "PRAGMA journal_mode=WAL");
    sqlite3_close(h);
    fs::copy_file(wal, sideFile(work, "-wal"), fs::copy_options::overwrite_existing, ec);
    if (ec || sqlite3_open(work.c_str(), &h) != SQLITE_OK) {
        sqlite3_close(h);
        return nullptr;
    }
    return h;
}

// Builds a sound store from `rows` at `file`, by way of a new file renamed over it.
bool rebuild(const fs::path& file, const std::vector<Row>& rows) {
    const fs::path work = sideFile(file, ".rebuilding");
    std::error_code ec;
    for (const char* s : {"", "-wal", "-shm", "-journal"}) fs::remove(sideFile(work, s), ec);
    sqlite3* h = nullptr;
    bool ok = sqlite3_open(work.c_str(), &h) == SQLITE_OK;
    ok = ok && run(h, "PRAGMA synchronous=FULL") == SQLITE_OK;
    ok = ok && run(h, kSchema) == SQLITE_OK;
    ok = ok && run(h, "BEGIN") == SQLITE_OK;
    sqlite3_stmt* st = nullptr;
    ok = ok && sqlite3_prepare_v2(h, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1,
                                  &st, nullptr) == SQLITE_OK;
    for (size_t k = 0; ok && k < rows.size(); ++k) {
        bindText(st, 1, rows[k].key);
        sqlite3_bind_text(st, 2, rows[k].value.type.c_str(), -1, SQLITE_TRANSIENT);
        if (rows[k].value.sound)
            bindValue(st, 3, rows[k].value);
        else
            bindText(st, 3, rows[k].value.s);
        ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    ok = ok && run(h, "COMMIT") == SQLITE_OK;
    ok = ok && run(h, "PRAGMA journal_mode=WAL") == SQLITE_OK;
    sqlite3_close(h);
    if (!ok) {
        for (const char* s : {"", "-wal", "-shm", "-journal"}) fs::remove(sideFile(work, s), ec);
        return false;
    }
    // The old -wal must go first: left beside the new file it would be replayed into it.
    fs::remove(sideFile(file, "-wal"), ec);
    fs::remove(sideFile(file, "-shm"), ec);
    fs::rename(work, file, ec);
    if (ec) return false;
    syncFolder(file.parent_path().empty() ? fs::path(".") : file.parent_path());
    return true;
}

// Commits in a -wal past the first `readable` frames (what the open could read) that belong to
// its current run of saves: each is a save the open had to drop. Frames of an older run (other
// salts) and a save cut short by a kill (no commit frame) are not lost saves. -1 when the
// header itself cannot be read.
long long lostCommits(const fs::path& wal, long long readable) {
    std::ifstream in(wal, std::ios::binary);
    auto be32 = [](const unsigned char* b) {
        return (unsigned(b[0]) << 24) | (unsigned(b[1]) << 16) | (unsigned(b[2]) << 8) | unsigned(b[3]);
    };
    unsigned char h[32] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    if (!in) return -1;
    const unsigned page = be32(h + 8);
    if ((be32(h) & 0xfffffffe) != 0x377f0682 || page < 512 || page > 65536 || (page & (page - 1))) return -1;
    long long lost = 0;
    const long long frames = static_cast<long long>((sizeOr0(wal) - 32) / (page + 24));
    for (long long k = std::max(readable, 0LL); k < frames; ++k) {
        unsigned char f[24] = {};
        in.seekg(static_cast<std::streamoff>(32 + k * (page + 24)));
        in.read(reinterpret_cast<char*>(f), sizeof f);
        if (!in) break;
        if (be32(f + 4) != 0 && be32(f + 8) == be32(h + 16) && be32(f + 12) == be32(h + 20)) ++lost;
    }
    return lost;
}

// After an open: a -wal holding saves the open could not read (a flipped byte, a garbage
// header) keeps its copy beside the store, and that is said once.
void keepUnreadWal(const fs::path& file, const fs::path& copy) {
    std::error_code ec;
    int read = -1, done = -1;
    const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &read, &done);
    const long long lost = rc == SQLITE_OK ? lostCommits(copy, read) : 0;
    if (lost == 0) return;
    fs::path kept = asideName(file);
    kept += "-wal";
    fs::rename(copy, kept, ec);
    if (ec) return;
    syncFolder(file.parent_path().empty() ? fs::path(".") : file.parent_path());
    lastWalKept = kept;
    Log::warn("prefs",
              "the newest saves in " + file.string() + "-wal could not be read (" +
                  (lost > 0 ? std::to_string(lost) + " lost" : std::string("its header is damaged")) +
                  "); the -wal as it was found is kept as " + kept.string());
}

} // namespace

// The store and its -wal copied where they can be read (the newest saves sit in a -wal that
// SQLite cannot read in place: a read-only folder with no -shm, another program's exclusive
// lock): the copy becomes the store of this run, read only.
bool openCopy(const fs::path& file) {
    std::error_code ec;
    const fs::path where = fs::temp_directory_path(ec) / ("carril-save-" + std::to_string(::getpid()));
    if (ec) return false;
    fs::remove_all(where, ec);
    fs::create_directories(where, ec);
    const fs::path copy = where / file.filename();
    if (ec || !copyExact(file, copy) || !copyExact(sideFile(file, "-wal"), sideFile(copy, "-wal"))) {
        fs::remove_all(where, ec);
        return false;
    }
    Attempt a = attemptOpen(copy, true);
    if (a.verdict == Verdict::Ok) {
        readCopyDir = where;
        return true;
    }
    if (a.handle) sqlite3_close(a.handle);
    fs::remove_all(where, ec);
    return false;
}

std::optional<fs::path> Prefs::keptWal() {
    return lastWalKept;
}

bool Prefs::open(const fs::path& file, Mode mode) {
    close();
    lastMovedAside.reset();
    lastWalKept.reset();
    lastRecovered = 0;
    lastFallback = 0;
    errorText.clear();
    problemKind = Problem::None;
    pending.clear();
    pendingClear = false;
    dbPath = file;
    openMode = mode;
    const bool readOnly = mode == Mode::ReadOnly;
    const fs::path wal = sideFile(file, "-wal");
    std::error_code ec;

    if (readOnly && !fs::exists(file, ec) && !fs::exists(wal, ec)) {
        // Nothing stored yet, and looking must not create anything.
        openInMemory();
        state = Status::Memory;
        return true;
    }
    if (!readOnly && file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (!readOnly && fs::exists(file, ec) && sizeOr0(file) == 0 && sizeOr0(wal) == 0)
        Log::warn("prefs", file.string() + " is empty; a fresh profile starts");

    // A -wal with no main file (or an empty one) holds the newest saves; opening it as it is
    // would delete it.
    const bool orphanWal = sizeOr0(wal) > 32 && sizeOr0(file) == 0;

    // The saves still in a -wal are copied before the open, which replays the frames it can
    // read and drops the rest for good: what it could not read stays kept.
    const fs::path walCopy = sideFile(file, "-wal.opening");
    const bool walCopied = !readOnly && !orphanWal && sizeOr0(wal) > 0 && copyExact(wal, walCopy);
    struct Leftover {
        const fs::path& copy;
        ~Leftover() {
            std::error_code gone;
            fs::remove(copy, gone);
        }
    } leftover{walCopy};

    Attempt a;
    if (!orphanWal) {
        // A busy file or a passing I/O error deserves a second look before giving up.
        for (int attempt = 0; attempt < 3; ++attempt) {
            a = attemptOpen(file, readOnly);
            if (a.verdict == Verdict::Damaged && attempt == 0) {
                // A failed read can look like damage once; damage is what a second look confirms.
                // Closing without a checkpoint leaves the files exactly as they were found.
                sqlite3_db_config(a.handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
                sqlite3_close(a.handle);
                a.handle = nullptr;
                continue;
            }
            if (a.verdict != Verdict::Error) break;
            const int primary = a.rc & 0xff;
            // The file or its folder cannot be written: trying again changes nothing.
            if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_CANTOPEN ||
                primary == SQLITE_AUTH)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(Prefs::openWaitMs / 20 * (attempt + 1)));
        }
        if (a.verdict == Verdict::Error && !readOnly && sizeOr0(file) > 0) {
            // Writing is out of reach now (read-only, a full disk, ...): play the stored profile
            // as it can still be read.
            Attempt ro = attemptOpen(file, true);
            if (ro.verdict == Verdict::Ok) {
                state = Status::ReadOnly;
                errorText = a.why;
                problemKind = a.kind;
                Log::warn("prefs", file.string() + " cannot be written now (" + a.why +
                                       "); the stored profile is played, and saves are tried again later");
                return true;
            }
            if (ro.verdict == Verdict::Damaged) sqlite3_close(ro.handle);
        }
        if (a.verdict == Verdict::Error && sizeOr0(file) > 0 && sizeOr0(wal) > 0 && openCopy(file)) {
            state = Status::ReadOnly;
            errorText = a.why;
            problemKind = a.kind;
            Log::warn("prefs",
                      file.string() + " cannot be read in place (" + a.why +
                          "); its newest saves are read from a copy and played, and nothing is saved "
                          "until it can be written");
            return true;
        }
        if (a.verdict == Verdict::Ok) {
            state = readOnly ? Status::ReadOnly : Status::Ok;
            if (walCopied) keepUnreadWal(file, walCopy);
            return true;
        }
    } else {
        a.verdict = Verdict::Damaged;
        a.why = "a -wal without its main file";
    }

    if (a.verdict == Verdict::Damaged && readOnly) {
        sqlite3_close(a.handle);
        errorText = a.why;
        Log::warn("prefs",
                  file.string() + " is damaged (" + a.why + "); the game repairs it at its next start");
        openInMemory();
        state = Status::Unavailable;
        problemKind = Problem::Unreadable;
        return false;
    }
    if (a.verdict == Verdict::Damaged) {
        // Kept byte for byte before anything closes over it: closing can checkpoint the -wal
        // into the main file and delete it.
        const fs::path aside = asideName(file);
        bool kept = copyExact(file, aside) && copyExact(wal, sideFile(aside, "-wal")) &&
                    copyExact(sideFile(file, "-shm"), sideFile(aside, "-shm"));
        if (orphanWal && !fs::exists(aside, ec)) {
            // The empty main file is part of what was found too.
            std::ofstream(aside, std::ios::binary);
        }
        if (kept) syncFolder(file.parent_path().empty() ? fs::path(".") : file.parent_path());
        std::vector<Row> rows;
        if (kept) {
            if (a.handle) {
                sqlite3_db_config(a.handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
                rows = salvage(a.handle);
                sqlite3_close(a.handle);
                a.handle = nullptr;
            } else if (sqlite3* h = openOrphanWal(wal, sideFile(file, ".wal-recovery"))) {
                rows = salvage(h);
                sqlite3_close(h);
                for (const char* s : {"", "-wal", "-shm"})
                    fs::remove(sideFile(sideFile(file, ".wal-recovery"), s), ec);
            }
        }
        if (a.handle) sqlite3_close(a.handle);
        const int recovered = static_cast<int>(rows.size());
        int fallback = 0;
        if (recovered > 0 && salvageFallback) {
            std::unordered_map<std::string, bool> found;
            for (const Row& r : rows) found[r.key] = true;
            for (const Entry& e : salvageFallback()) {
                if (found.count(e.key)) continue;
                Value v;
                v.type = e.type;
                v.s = e.value;
                if (e.type == "int") v.i = std::strtoll(e.value.c_str(), nullptr, 10);
                if (e.type == "float") v.f = std::strtod(e.value.c_str(), nullptr);
                rows.push_back(Row{e.key, std::move(v)});
                ++fallback;
            }
        }
        if (!kept || !rebuild(file, rows)) {
            errorText = a.why;
            Log::warn("prefs",
                      file.string() + " is damaged (" + a.why +
                          ") and could not be set aside; it is left as it is and this run is not saved");
            openInMemory();
            state = Status::Unavailable;
            problemKind = Problem::Unreadable;
            return false;
        }
        Attempt again = attemptOpen(file, false);
        if (again.verdict == Verdict::Ok) {
            state = Status::Ok;
            lastMovedAside = aside;
            lastRecovered = recovered;
            lastFallback = fallback;
            Log::warn("prefs", file.string() + " was damaged (" + a.why + "); a copy is kept as " +
                                   aside.string() + " and " + std::to_string(recovered) +
                                   " saved values were recovered from it" +
                                   (fallback > 0 ? ", " + std::to_string(fallback) +
                                                       " lost ones written as a new profile has them"
                                                 : std::string()));
            return true;
        }
        if (again.handle) sqlite3_close(again.handle);
        a = again;
    }
    errorText = a.why;
    Log::warn("prefs", "the save in " + file.string() + " cannot be read now (" + a.why +
                           "); the game plays on without saving and leaves the file as it is");
    openInMemory();
    state = Status::Unavailable;
    problemKind = Problem::Unreadable;
    return false;
}

void Prefs::startLog() {
    if (!db || state != Status::Ok || transactionDepth > 0) return;
    sqlite3_busy_timeout(db, 0);
    int rc = run(db, "BEGIN IMMEDIATE");
    sqlite3_busy_timeout(db, Prefs::defaultWaitMs);
    if (rc != SQLITE_OK) return;
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr);
    const bool read = rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW;
    const int version = read ? sqlite3_column_int(st, 0) : 0;
    sqlite3_finalize(st);
    // Setting the header's own value again rewrites its page: one frame, and the file means the same.
    if (read) rc = run(db, ("PRAGMA user_version=" + std::to_string(version)).c_str());
    if (read && rc == SQLITE_OK && run(db, "COMMIT") == SQLITE_OK) return;
    run(db, "ROLLBACK");
}

void Prefs::close() {
    if (db && state != Status::Unavailable && (!pending.empty() || pendingClear) && !flush(2000))
        Log::warn("prefs", "the progress of this run did not reach " + dbPath.string() + " (" + errorText +
                               ") and is lost");
    staged.clear();
    stagedClear = false;
    transactionDepth = 0;
    transactionSpoiled = false;
    pending.clear();
    pendingClear = false;
    known.clear();
    knownValid = false;
    dataVersion = -1;
    ++generationCount;
    state = Status::Memory;
    finalizeCached();
    if (db) sqlite3_close(db);
    db = nullptr;
    if (!readCopyDir.empty()) {
        std::error_code ec;
        fs::remove_all(readCopyDir, ec);
        readCopyDir.clear();
    }
}

bool Prefs::isOpen() {
    return db != nullptr;
}
Prefs::Status Prefs::status() {
    return state;
}
const fs::path& Prefs::path() {
    return dbPath;
}
std::optional<fs::path> Prefs::movedAside() {
    return lastMovedAside;
}
int Prefs::recoveredRows() {
    return lastRecovered;
}
int Prefs::fallbackRows() {
    return lastFallback;
}
const std::string& Prefs::lastError() {
    return errorText;
}
Prefs::Problem Prefs::problem() {
    return problemKind;
}
sqlite3* Prefs::database() {
    if (!db) openInMemory();
    return db;
}

std::optional<Prefs::Stored> Prefs::stored(std::string_view key) {
    return lookup(key);
}

std::string Prefs::getString(std::string_view key, std::string_view def) {
    auto v = lookup(key);
    if (!v || v->type != "string" || !v->sound) return std::string(def);
    return v->s;
}

int Prefs::getInt(std::string_view key, int def) {
    auto v = lookup(key);
    if (!v || v->type != "int" || !v->sound || v->i < INT32_MIN || v->i > INT32_MAX) return def;
    return static_cast<int>(v->i);
}

float Prefs::getFloat(std::string_view key, float def) {
    auto v = lookup(key);
    if (!v || v->type != "float" || !v->sound) return def;
    return static_cast<float>(v->f);
}

bool Prefs::setString(std::string_view key, std::string_view value) {
    Value v;
    v.type = "string";
    v.s = std::string(value);
    return setValue(key, std::move(v));
}

bool Prefs::setInt(std::string_view key, int value) {
    Value v;
    v.type = "int";
    v.i = value;
    return setValue(key, std::move(v));
}

bool Prefs::setFloat(std::string_view key, float value) {
    // SQLite has no NaN; an unreadable number is stored as 0 rather than failing the save.
    Value v;
    v.type = "float";
    v.f = std::isfinite(value) ? static_cast<double>(value) : 0.0;
    return setValue(key, std::move(v));
}

bool Prefs::hasKey(std::string_view key) {
    return lookup(key).has_value();
}

bool Prefs::deleteKey(std::string_view key) {
    if (!db) return true;
    stage(key, std::nullopt);
    return transactionDepth > 0 || commitStaged(defaultWaitMs);
}

bool Prefs::deleteAll() {
    if (!db) return true;
    ++generationCount;
    staged.clear();
    stagedClear = true;
    return transactionDepth > 0 || commitStaged(defaultWaitMs);
}

std::vector<std::string> Prefs::keys() {
    std::vector<std::string> out;
    if (!db) return out;
    refresh();
    std::map<std::string, bool> present;
    if (!pendingClear && !stagedClear)
        for (const auto& [k, v] : known) present[k] = true;
    if (!stagedClear)
        for (const auto& [k, v] : pending) present[k] = v.has_value();
    for (const auto& [k, v] : staged) present[k] = v.has_value();
    for (const auto& [k, here] : present)
        if (here) out.push_back(k);
    return out;
}

std::optional<Prefs::Entry> Prefs::entry(std::string_view key) {
    auto v = lookup(key);
    if (!v) return std::nullopt;
    return Entry{std::string(key), v->type, shownValue(*v)};
}

std::vector<Prefs::Entry> Prefs::all() {
    std::vector<Entry> out;
    for (const std::string& k : keys())
        if (auto e = entry(k)) out.push_back(std::move(*e));
    return out;
}

std::uint64_t Prefs::generation() {
    return generationCount;
}

bool Prefs::hasPending() {
    return !pending.empty() || pendingClear;
}

void Prefs::discardPending() {
    ++generationCount;
    pending.clear();
    pendingClear = false;
    knownValid = false;
}

bool Prefs::flushPending(int waitMs) {
    return flush(waitMs);
}

Prefs::Transaction::Transaction() {
    if (!db) openInMemory();
    if (transactionDepth == 0) {
        owner = true;
        transactionSpoiled = false;
        staged.clear();
        stagedClear = false;
        transactionLooked = false;
    }
    ++transactionDepth;
}

Prefs::Transaction::~Transaction() {
    if (!done) {
        ++generationCount;
        if (owner) {
            staged.clear();
            stagedClear = false;
        } else {
            // An inner scope that gave up spoils the whole save.
            transactionSpoiled = true;
        }
    }
    if (transactionDepth > 0) --transactionDepth;
}

bool Prefs::Transaction::commit(int waitMs) {
    if (done) return !transactionSpoiled;
    done = true;
    if (!owner) return true;
    if (transactionSpoiled) {
        ++generationCount;
        staged.clear();
        stagedClear = false;
        Log::warn("prefs", "save abandoned, the previous data is kept");
        return false;
    }
    // Leave the scope first, so the commit compares against a fresh look at the file.
    --transactionDepth;
    const bool ok = commitStaged(waitMs);
    ++transactionDepth;
    return ok;
}
