/*
 * Checks date text conversion, a clock that can be fixed, and the bounds and repeatability of
 * random draws. Both services keep global state, so the test that fixes the time returns to the
 * system clock, and draws are seeded before they are checked. A new test has to do likewise or its
 * result depends on what ran earlier.
 */
#include "platform/services/Clock.h"
#include "platform/services/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Clock, UtcTextRoundTrips) {
    // The last two values are the final second of 2099 and one day before the epoch, so negative
    // times must convert too.
    for (int64_t t : {0LL, 951782400LL /* 2000-02-29 */, 1798000000LL, 4102444799LL, -86400LL}) {
        const std::string s = Clock::formatUtc(t);
        ASSERT_EQ(Clock::parseUtc(s), t) << s;
    }
    EXPECT_EQ(Clock::formatUtc(951782400), "2000-02-29T00:00:00Z");
    // A space may stand in for the T, and the closing Z may be absent.
    EXPECT_EQ(Clock::parseUtc("2000-02-29 00:00:01"), 951782401);
}

TEST(Clock, RejectsTextThatIsNotADate) {
    for (const char* s : {"", "null", "2026-13-01T00:00:00Z", "2026-02-30T00:00:00Z", "2026-01-01T24:00:00Z",
                          "2026-01-01T00:00:00+02", "23/12/2026 10:00:00"})
        EXPECT_FALSE(Clock::parseUtc(s).has_value()) << s;
    EXPECT_FALSE(Clock::secondsBetween("junk", "2026-01-01T00:00:00Z").has_value());
}

TEST(Clock, FixedTimeAndDayForTests) {
    Clock::fixTime(1798000000);
    const std::string antes = Clock::utcNowText();
    Clock::advance(90);
    EXPECT_EQ(Clock::secondsBetween(antes, Clock::utcNowText()), 90);
    Clock::fixDayOfWeek(6);
    EXPECT_EQ(Clock::dayOfWeek(), 6);
    // The fixed time is static and would leak into later tests.
    Clock::useSystem();
    EXPECT_NEAR(static_cast<double>(Clock::utcNow()), static_cast<double>(std::time(nullptr)), 5.0);
}

TEST(Random, IntegerDrawsExcludeTheUpperBound) {
    Random::seed(3);
    std::set<int> vistos;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        vistos.insert(v);
    }
    // The possible values are -2, -1, 0, 1 and 2.
    EXPECT_EQ(vistos.size(), 5u);
    // An empty range gives back its lower bound.
    EXPECT_EQ(Random::range(4, 4), 4);
    EXPECT_EQ(Random::range(0, 1), 0);
    // The width of this range does not fit in an int.
    EXPECT_GE(Random::range(INT_MIN, INT_MAX), INT_MIN);
}

TEST(Random, FloatDrawsStayInsideBothBounds) {
    Random::seed(4);
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::range(1.5f, 2.0f);
        ASSERT_GE(v, 1.5f);
        ASSERT_LE(v, 2.0f);
    }
    EXPECT_EQ(Random::range(2.0f, 2.0f), 2.0f);
}

TEST(Random, SameSeedSameSequence) {
    Random::seed(99);
    std::vector<uint64_t> a(10), b(10);
    for (auto& x : a) x = Random::next();
    Random::seed(99);
    for (auto& x : b) x = Random::next();
    EXPECT_EQ(a, b);
    Random::seed(0);
}

} // namespace
