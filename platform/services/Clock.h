#pragma once
// Wall clock and calendar. Everything in the game that asks "what time is it" or
// "what day is it" asks here, so tests can fix both.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Clock {
public:
    // Current UTC date-time as text, ISO 8601 with seconds: "2026-12-23T01:34:38Z".
    static std::string utcNowText();
    // Seconds since 1970-01-01 UTC.
    static int64_t utcNow();
    static std::string formatUtc(int64_t seconds);
    // Reads back what formatUtc wrote (also accepts a space instead of 'T' and a missing 'Z').
    static std::optional<int64_t> parseUtc(std::string_view text);
    // b - a in seconds; nullopt when either text does not parse.
    static std::optional<int64_t> secondsBetween(std::string_view a, std::string_view b);
    // Local calendar day of the week: Sunday 0 .. Saturday 6.
    static int dayOfWeek();

    // Test hooks: a fixed instant (then advanced by hand) and a fixed local weekday.
    static void fixTime(int64_t utcSeconds);
    static void advance(int64_t seconds);
    static void fixDayOfWeek(int day);
    static void useSystem();
};
