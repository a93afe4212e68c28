// The wave titles the intro shows.
#include <gtest/gtest.h>

#include "gameplay/WaveIntro.h"

namespace {

TEST(WaveNames, LaterWavesShowTheLastTitle)
{
    EXPECT_STREQ(waveName(1), "One-on-one.");
    EXPECT_STREQ(waveName(12), "Never surrender!.");
    for (int wave : {19, 20, 21, 23, 400}) EXPECT_STREQ(waveName(wave), "Death before dishonour!") << wave;
}

} // namespace
