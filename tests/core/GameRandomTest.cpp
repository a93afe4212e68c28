// GameRandomTest: the game's generator draws what the C library's rand() draws, and is a value.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/GameRandom.h"

namespace {

// Seeds that matter: zero (taken as 1), small ones, clock-like ones and the ends of the range.
const unsigned Seeds[] = {0u, 1u, 2u, 7u, 42u, 12345u, 1734567890u, 0x7fffffffu, 0x80000000u, 0xfffffffeu,
                          0xffffffffu};

TEST(GameRandomTest, DrawsWhatRandDrawsForEverySeed)
{
    // The recordings made with rand() replay only while every draw is the same.
    for (unsigned seed : Seeds) {
        GameRandom random(seed);
        std::srand(seed);
        for (int i = 0; i < 2000000; ++i) {
            const int want = std::rand();
            const int got = random.next();
            if (got != want) {
                ADD_FAILURE() << "seed " << seed << ", draw " << i << ": " << got << " where rand() gave " << want;
                break;
            }
        }
    }
}

TEST(GameRandomTest, UnseededIsSeededWithOneAsRandIs)
{
    GameRandom fresh;
    GameRandom one(1);
    EXPECT_EQ(fresh, one);
    EXPECT_EQ(GameRandom(0), one);
    EXPECT_NE(GameRandom(2), one);
}

TEST(GameRandomTest, ACopyGoesOnAsTheOriginal)
{
    GameRandom original(99);
    for (int i = 0; i < 1000; ++i) original.next();
    GameRandom copy = original;
    for (int i = 0; i < 100000; ++i) ASSERT_EQ(copy.next(), original.next()) << "draw " << i;
    EXPECT_EQ(copy, original);
    copy.next();
    EXPECT_NE(copy, original);
}

TEST(GameRandomTest, SeedingAgainStartsTheSameSequence)
{
    GameRandom random(5);
    const int first = random.next();
    for (int i = 0; i < 500; ++i) random.next();
    random.seed(5);
    EXPECT_EQ(random.next(), first);
}

} // namespace
