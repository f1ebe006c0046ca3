// The engine's random source and clock.

#include <gtest/gtest.h>

#include <vector>

#include "engine/uhr.h"
#include "engine/zufall.h"

TEST(RandomSource, SameSeedSameDrawsAndEveryValueInRange) {
    RandomSource a(42);
    RandomSource b(42);
    RandomSource c(43);
    std::vector<int> zaehler(7, 0);
    bool verschieden = false;
    for (int i = 0; i < 7000; ++i) {
        const int x = a.Below(7);
        EXPECT_EQ(x, b.Below(7));
        verschieden |= x != c.Below(7);
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 7);
        ++zaehler[x];
    }
    EXPECT_TRUE(verschieden);
    for (int n : zaehler) {
        EXPECT_GT(n, 800);  // about 1000 each
    }
    EXPECT_EQ(a.Below(0), 0);
    EXPECT_EQ(a.Below(-5), 0);
    EXPECT_EQ(a.Below(1), 0);
    a.Seed(42);
    RandomSource d(42);
    EXPECT_EQ(a.Next(), d.Next());
}

TEST(Clock, EngineClockCanBeReplacedAndRestored) {
    ManualClock uhr;
    uhr.Set(1000);
    SetEngineClock(&uhr);
    EXPECT_EQ(EngineClock().Milliseconds(), 1000);
    uhr.Advance(5001);
    EXPECT_EQ(EngineClock().Milliseconds(), 6001);
    SetEngineClock(nullptr);
    const int64_t a = EngineClock().Milliseconds();
    const int64_t b = EngineClock().Milliseconds();
    EXPECT_LE(a, b);
    EXPECT_NE(&EngineClock(), static_cast<Clock*>(&uhr));
}
