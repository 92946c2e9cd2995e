/*
 * Gives UTC time as seconds since 1970 and converts it to and from text with integer calendar
 * arithmetic. Two optional overrides, shared by the whole process, stand in for the system's time
 * and weekday. The weekday is worked out from utcNow, so it follows a fixed time unless a day has
 * been fixed too.
 */
#include "platform/services/Clock.h"

#include <cstdio>
#include <ctime>

namespace {
std::optional<int64_t> fixedTime;
std::optional<int> fixedDay;

// Days since 1970-01-01 for a civil date (proleptic Gregorian), after H. Hinnant.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last, so January and February belong
    // to the year before. For 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080, and 584388
    // + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of daysFromCivil, with the same March-based years; the last two lines turn back to
// January-based ones.
void civilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    y += m <= 2;
}

unsigned daysInMonth(int64_t y, unsigned m) {
    static const unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}
} // namespace

int64_t Clock::utcNow() {
    if (fixedTime) return *fixedTime;
    return static_cast<int64_t>(std::time(nullptr));
}

std::string Clock::utcNowText() {
    return formatUtc(utcNow());
}

std::string Clock::formatUtc(int64_t seconds) {
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    // Division rounds toward zero, so times before 1970 need a borrowed day: -1 becomes day -1,
    // second 86399, or 1969-12-31T23:59:59Z.
    if (rest < 0) {
        rest += 86400;
        days -= 1;
    }
    int64_t y;
    unsigned m, d;
    civilFromDays(days, y, m, d);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02d:%02d:%02dZ", static_cast<long long>(y), m, d,
                  static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                  static_cast<int>(rest % 60));
    return buf;
}

std::optional<int64_t> Clock::parseUtc(std::string_view text) {
    // YYYY-MM-DD[T ]HH:MM:SS[Z]
    if (text.size() < 19) return std::nullopt;
    auto num = [&](size_t at, size_t len, int& out) {
        out = 0;
        for (size_t i = at; i < at + len; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    int y, mo, d, h, mi, s;
    if (!num(0, 4, y) || text[4] != '-' || !num(5, 2, mo) || text[7] != '-' || !num(8, 2, d))
        return std::nullopt;
    if ((text[10] != 'T' && text[10] != ' ') || !num(11, 2, h) || text[13] != ':' || !num(14, 2, mi) ||
        text[16] != ':' || !num(17, 2, s))
        return std::nullopt;
    const std::string_view tail = text.substr(19);
    if (!(tail.empty() || tail == "Z")) return std::nullopt;
    // The month is tested first because daysInMonth uses it as an array index.
    if (mo < 1 || mo > 12 || d < 1 || static_cast<unsigned>(d) > daysInMonth(y, mo) || h > 23 || mi > 59 ||
        s > 59)
        return std::nullopt;
    return daysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
}

// Negative when b is earlier than a; empty if either text does not parse.
std::optional<int64_t> Clock::secondsBetween(std::string_view a, std::string_view b) {
    auto ta = parseUtc(a), tb = parseUtc(b);
    if (!ta || !tb) return std::nullopt;
    return *tb - *ta;
}

int Clock::dayOfWeek() {
    if (fixedDay) return *fixedDay;
    const std::time_t t = static_cast<std::time_t>(utcNow());
    std::tm local{};
    // Uses the device's local time zone, unlike the rest of the clock; 0 is Sunday.
    localtime_r(&t, &local);
    return local.tm_wday;
}

void Clock::fixTime(int64_t utcSeconds) {
    fixedTime = utcSeconds;
}
void Clock::advance(int64_t seconds) {
    // Advancing a running clock first freezes it at the present time.
    if (!fixedTime) fixedTime = utcNow();
    *fixedTime += seconds;
}
void Clock::fixDayOfWeek(int day) {
    // Wraps any number into 0 to 6, negatives included: -1 gives 6 and 9 gives 2.
    fixedDay = ((day % 7) + 7) % 7;
}
void Clock::useSystem() {
    fixedTime.reset();
    fixedDay.reset();
}
