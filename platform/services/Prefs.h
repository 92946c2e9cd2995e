#pragma once
// The persistent key-value store the profile lives in: one SQLite file.
// Reads of a missing key, or of a key stored with another type, give the caller's default.
// Keys and values are always bound as data, never spliced into SQL.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

class Prefs {
public:
    static constexpr const char* fileName = "prefs.sqlite3";

    // Opens (or creates) the store at `file`. A file that cannot be read as our store is
    // moved aside as <file>.corrupt-<UTC time> and a fresh one is started. Returns false only
    // when no file could be used at all; the store then lives in memory for this run.
    static bool open(const std::filesystem::path& file);
    static void close();
    static bool isOpen();
    static const std::filesystem::path& path();
    // Where the last open() moved a damaged file, if it did.
    static std::optional<std::filesystem::path> movedAside();

    static std::string getString(std::string_view key, std::string_view def = "");
    static int getInt(std::string_view key, int def = 0);
    static float getFloat(std::string_view key, float def = 0.0f);
    static void setString(std::string_view key, std::string_view value);
    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();

    struct Entry {
        std::string key;
        std::string type;  // "string", "int" or "float"
        std::string value; // as text, for people
    };
    static std::vector<Entry> all();
    static std::optional<Entry> entry(std::string_view key);

    // Groups writes so they reach the disk together or not at all. Nested scopes join the
    // outermost one. Leaving the scope without commit() rolls back.
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        bool commit();

    private:
        bool owner = false;
        bool done = false;
    };

    // For other platform services that keep a table in the same database.
    static sqlite3* database();
};
