#pragma once
// The persistent key-value store the profile lives in: one SQLite file.
// Reads of a missing key, or of a key stored with another type, give the caller's default.
// Keys and values are always bound as data, never spliced into SQL.
//
// The store keeps in memory what the file holds (one snapshot, refreshed when another
// process has written), so reads cost no disk access and no read snapshot stays open
// between calls. Writes are staged and reach the file at commit, and only the rows whose
// value differs from what the file holds are written. Writes that could not reach the disk
// (a lock held too long, a full disk, an I/O error) are kept and tried again at the next
// commit, at flushPending() and at close().
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

class Prefs {
public:
    static constexpr const char* fileName = "prefs.sqlite3";

    enum class Mode {
        ReadWrite, // the game and the commands that change the store: creates folder and file
        ReadOnly,  // looking only: never creates, changes or sets aside anything
    };
    enum class Status {
        Ok,          // the file was read and can be written
        ReadOnly,    // the file was read but cannot be written (read-only file or file system)
        Unavailable, // the file could not be read now; it is left as it is and never written this run
        Memory,      // no file: a store for this run only
    };

    // Opens the store at `file`. A file SQLite reports as not a database or as damaged is
    // copied aside byte for byte as <file>.corrupt-<UTC time> (with its -wal and -shm), what
    // can still be read from it is recovered into a new store, and that is said once in the
    // log. Any other trouble (I/O errors, a full disk, permissions, a lock held too long) is
    // an error, not damage: the file is left untouched and the store lives in memory.
    // Returns false when the file could not be used at all.
    static bool open(const std::filesystem::path& file, Mode mode = Mode::ReadWrite);
    static void close();
    static bool isOpen();
    static Status status();
    static const std::filesystem::path& path();
    // Where the last open() set a damaged file aside, if it did.
    static std::optional<std::filesystem::path> movedAside();
    // Where the last open() kept a copy of a -wal whose newest saves it could not all read.
    static std::optional<std::filesystem::path> keptWal();
    // Values the last open() recovered from a damaged file (0 when nothing was damaged).
    static int recoveredRows();
    // Why the last failed open or commit failed, for people.
    static const std::string& lastError();
    // The kind of that failure, for a message in the player's language.
    enum class Problem {
        None,
        DiskFull, // no room left on the disk
        ReadOnly, // a read-only file, folder or disk
        NoPermission,
        Busy,        // another program holds the file
        InputOutput, // the disk failed to read or write
        Unreadable,  // the file cannot be read now (it is left as it is)
        Other,
    };
    static Problem problem();

    static std::string getString(std::string_view key, std::string_view def = "");
    static int getInt(std::string_view key, int def = 0);
    static float getFloat(std::string_view key, float def = 0.0f);
    // Outside a transaction each set is its own commit; false when it did not reach the disk.
    static bool setString(std::string_view key, std::string_view value);
    static bool setInt(std::string_view key, int value);
    static bool setFloat(std::string_view key, float value);
    static bool hasKey(std::string_view key);
    static bool deleteKey(std::string_view key);
    static bool deleteAll();

    // Exactly what is stored under a key, for checking a value before it is used.
    struct Stored {
        std::string type;  // "string", "int" or "float" as the row says
        bool sound = true; // false when the value itself is not of that type
        long long i = 0;
        double f = 0;
        std::string s;
    };
    static std::optional<Stored> stored(std::string_view key);
    static std::vector<std::string> keys();

    struct Entry {
        std::string key;
        std::string type;  // "string", "int" or "float"
        std::string value; // as text, for people
    };
    static std::vector<Entry> all();
    static std::optional<Entry> entry(std::string_view key);

    // Rows a salvage of a damaged file writes for the keys it could not recover, so that a
    // lost row reads as the game means it rather than as a missing key. Only a salvage that
    // recovered something writes them; the game sets this before open().
    static inline std::function<std::vector<Entry>()> salvageFallback;
    // How many of those the last open() wrote.
    static int fallbackRows();

    // Groups writes so they reach the disk together or not at all. Nested scopes join the
    // outermost one. Leaving the scope without commit() drops its writes. Reads inside the
    // scope all see one snapshot of the file, taken at the first of them.
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        // waitMs: how long to wait for another writer's lock before keeping the writes for
        // later. True when everything written in the scope is on the disk.
        bool commit(int waitMs = defaultWaitMs);

    private:
        bool owner = false;
        bool done = false;
    };
    static constexpr int defaultWaitMs = 5000;
    // How long open() waits for another program's lock, each of its three tries.
    static inline int openWaitMs = 2000;

    // A count of the changes the store has seen: one for each write of this process (each set
    // or delete, whether or not it changes the value), and at least one whenever a key may have
    // come to hold something else (another program wrote the file, a reopen, writes dropped,
    // forgotten or not known to have reached the file). A caller that counts its own writes can
    // tell that nothing else changed a key it wrote, and need not write an equal value again.
    static std::uint64_t generation();

    // Writes that did not reach the disk yet.
    static bool hasPending();
    // Tries them again, waiting at most waitMs for a lock; true when none is left.
    static bool flushPending(int waitMs);

    // Forgets them: the caller has told the user they did not reach the disk.
    static void discardPending();

    // Starts the write-ahead log with a commit that changes no value, so the first real write
    // of the run (at the first screen) no longer waits for the log's header and its folder to
    // reach the disk. For a thread that has time to spare while the window opens; does nothing
    // when the store cannot be written now or another program holds the write lock.
    static void startLog();

    // For other platform services that keep a table in the same database.
    static sqlite3* database();
};
