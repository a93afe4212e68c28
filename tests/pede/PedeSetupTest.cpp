// Tests of the swarm's wave set-up, drawing, contact with the player and the about-screen chain.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/pede/PedeFixtures.h"

namespace {

struct WaveRow {
    int wave;
    size_t chains;
    size_t segments;
    int stepPeriod;
};

class WaveTableTest : public SwarmTest, public ::testing::WithParamInterface<WaveRow> {};

TEST_P(WaveTableTest, ChainsSegmentsAndStepPeriod)
{
    // Each chain's countdown starts at the wave's stepPeriod, so a new wave's first step comes a
    // full period after the start.
    const WaveRow& row = GetParam();
    swarm->startWave(row.wave);
    EXPECT_EQ(row.wave, swarm->wave);
    EXPECT_EQ(row.stepPeriod, swarm->stepPeriod);
    ASSERT_EQ(row.chains, swarm->chains.size());
    EXPECT_FALSE(swarm->isEmpty());
    for (const PedeChain& c : swarm->chains) {
        EXPECT_EQ(row.segments, c.segments.size());
        EXPECT_EQ(row.stepPeriod, c.countdown);
    }
}

// Segment counts cycle 5, 9, 13 with the wave, and one chain is added every three waves up to
// seven. The period is 12 for waves 1 to 3, 9 for waves 4 to 10 and 6 from wave 11 on.
INSTANTIATE_TEST_SUITE_P(Waves, WaveTableTest,
                         ::testing::Values(WaveRow{1, 1, 5, 12}, WaveRow{2, 1, 9, 12}, WaveRow{3, 1, 13, 12},
                                           WaveRow{4, 2, 5, 9}, WaveRow{9, 3, 13, 9}, WaveRow{10, 4, 5, 9},
                                           WaveRow{11, 4, 9, 6}, WaveRow{12, 4, 13, 6}, WaveRow{18, 6, 13, 6},
                                           WaveRow{19, 7, 5, 6}, WaveRow{21, 7, 13, 6}, WaveRow{40, 7, 5, 6}));

TEST_F(SwarmTest, WaveOneLaysOutOneChainAtTheRightEdgeWithItsBodyBeyondIt)
{
    swarm->startWave(1);
    const PedeChain& c = only();
    EXPECT_EQ(624, c.x);
    EXPECT_EQ(0, c.y);
    EXPECT_EQ(-1, c.dx);
    EXPECT_EQ(HeadLeft, c.headImage);
    EXPECT_EQ(0, c.climbSteps);
    EXPECT_EQ(0, c.blindSteps);
    EXPECT_FALSE(c.climbing);
    EXPECT_FALSE(c.angry);
    for (size_t i = 0; i < c.segments.size(); ++i) {
        const PedeSegment& s = c.segments[i];
        EXPECT_EQ(HeadingRight, s.heading) << i;  // the opposite of the way it travels
        EXPECT_EQ(static_cast<int>(i), s.frame) << i;
        EXPECT_EQ(5, s.lookTicks) << i;
        ASSERT_EQ(16u, s.path.size()) << i;
        for (int j = 0; j < 16; ++j) {
            // Segment i's path runs from 639 + 16i at its front, where it is drawn, back to 624 +
            // 16i. So the whole body starts beyond the right side and enters along these points.
            EXPECT_EQ(639 + 16 * static_cast<int>(i) - j, s.path[j].x) << i << "," << j;
            EXPECT_EQ(0, s.path[j].y);
        }
    }
    EXPECT_EQ(703, c.segments[4].path.front().x);
    EXPECT_EQ(688, c.segments[4].path.back().x);
}

TEST_F(SwarmTest, ChainPairsStartAtOppositeEdgesOfTheirRowHighestNumberFirst)
{
    swarm->startWave(19);
    // Chains k = 7 ... 1 in list order: odd k at the right edge, rows 48 apart per pair.
    const int expectX[] = {624, 0, 624, 0, 624, 0, 624};
    // Chains 1 and 2 share row 0, chains 3 and 4 row 48, and chains 5 and 6 row 96. The unpaired
    // chain 7 gets row 144.
    const int expectY[] = {144, 96, 96, 48, 48, 0, 0};
    int n = 0;
    for (const PedeChain& c : swarm->chains) {
        EXPECT_EQ(expectX[n], c.x) << n;
        EXPECT_EQ(expectY[n], c.y) << n;
        bool fromRight = expectX[n] == 624;
        EXPECT_EQ(fromRight ? -1 : 1, c.dx) << n;
        EXPECT_EQ(fromRight ? HeadLeft : HeadRight, c.headImage) << n;
        const PedeSegment& s1 = c.segments[1];
        EXPECT_EQ(fromRight ? HeadingRight : HeadingLeft, s1.heading) << n;
        // Segment 1 lies 16 further beyond the edge than segment 0.
        EXPECT_EQ(fromRight ? 655 : -31, s1.path.front().x) << n;
        EXPECT_EQ(fromRight ? 640 : -16, s1.path.back().x) << n;
        ++n;
    }
    EXPECT_EQ(7, n);
}

TEST_F(SwarmTest, LongChainsRepeatTheLegCycleEveryEightSegments)
{
    swarm->startWave(21);
    const PedeChain& c = swarm->chains.front();
    ASSERT_EQ(13u, c.segments.size());
    // Frames are the segment index mod 8: segment 8 restarts at 0 and segment 12 gets 4.
    EXPECT_EQ(7, c.segments[7].frame);
    EXPECT_EQ(0, c.segments[8].frame);
    EXPECT_EQ(4, c.segments[12].frame);
}

TEST_F(SwarmTest, StartWaveReplacesEveryChainAlsoAfterSplits)
{
    swarm->startWave(3);
    // Two hand-laid chains, like those a split leaves, must be dropped along with the wave 3
    // chain.
    swarm->chains.push_back(layChain(300, 100, 1, 2));
    swarm->chains.push_back(layChain(300, 200, 1, 0));
    swarm->startWave(1);
    EXPECT_EQ(1u, swarm->chains.size());
    EXPECT_EQ(5u, swarm->chains.front().segments.size());
    EXPECT_EQ(12, swarm->stepPeriod);
}

TEST_F(SwarmTest, MissingOrTooSmallPicturesAreReportedByName)
{
    FailCatcher catcher;
    // A 48 x 16 head sheet holds only three 16 px cells, one short of the four head images.
    // Construction throws, and the message names the file.
    writeSolidPcx("pedeHead.pcx", 48, 16);
    try {
        PedeSwarm s;
        FAIL() << "a 48 x 16 head sheet was accepted";
    } catch (const AssetFailure& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("pedeHead.pcx"));
    }
    // With a valid 64 x 16 head sheet in place, the only fault left is the missing body sheet, so
    // the message must name that file.
    writeSolidPcx("pedeHead.pcx", 64, 16);
    std::remove("pedeBody.pcx");
    try {
        PedeSwarm s;
        FAIL() << "a missing body sheet was accepted";
    } catch (const AssetFailure& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("pedeBody.pcx"));
    }
}

TEST_F(SwarmTest, DrawsSegmentsAtTheirPathFrontsAndTheHeadOverThem)
{
    // Segment i sits at 300 - 16i - 15, so segment 0 spans 285 ... 300. The head at 300 ... 315 is
    // drawn after it and covers column 300.
    swarm->chains.push_back(layChain(300, 100, 1, 3));
    BITMAP* bmp = create_bitmap(640, 480);
    clear_to_color(bmp, 0);
    swarm->draw(bmp);
    EXPECT_EQ(headColour(), getpixel(bmp, 300, 100));  // the head covers segment 0's last column
    EXPECT_EQ(headColour(), getpixel(bmp, 315, 115));
    EXPECT_EQ(bodyColour(), getpixel(bmp, 299, 100));
    EXPECT_EQ(bodyColour(), getpixel(bmp, 253, 115));  // segment 2 at x = 300 - 47
    // Columns 252 and 316 lie just outside segment 2 and the head, so nothing is drawn there.
    EXPECT_EQ(0, getpixel(bmp, 252, 100));
    EXPECT_EQ(0, getpixel(bmp, 316, 100));
    destroy_bitmap(bmp);
}

TEST_F(SwarmTest, TouchingThePlayerReportsOnceAndStartsItsDeath)
{
    player->startWave();  // at (308, 440)
    // This chain's head and segments lie at x 100 and to the left of it, far from the player at
    // 308.
    swarm->chains.push_back(layChain(100, 440, 1, 3));
    EXPECT_FALSE(swarm->touchesPlayer(*player));
    EXPECT_FALSE(player->dying());

    // Head clear of the player, segments 1 and 2 on it.
    swarm->chains.push_back(layChain(350, 440, 1, 3));
    // Segment 1 at 319 and segment 2 at 303 cover the player's x. Contact with any part counts,
    // not only the head.
    EXPECT_TRUE(swarm->touchesPlayer(*player));
    EXPECT_TRUE(player->dying());
    // A second call returns false: the contact is reported only once.
    EXPECT_FALSE(swarm->touchesPlayer(*player));
}

TEST_F(SwarmTest, CastChainLiesStillAndMovesItsLegsEverySixtyTicks)
{
    swarm->startWave(5);
    swarm->placeInCast();
    const PedeChain& c = only();
    // placeInCast gives the one chain fixed places. The head is at 230, and each segment has a
    // one-point path at 150 + 16i, in a row to the left of the head.
    EXPECT_EQ(230, c.x);
    EXPECT_EQ(104, c.y);
    EXPECT_EQ(HeadRight, c.headImage);
    ASSERT_EQ(5u, c.segments.size());
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(1u, c.segments[i].path.size());
        EXPECT_EQ(150 + 16 * i, c.segments[i].position().x);
        EXPECT_EQ(104, c.segments[i].position().y);
        EXPECT_EQ(HeadingLeft, c.segments[i].heading);
        EXPECT_EQ(i, c.segments[i].frame);
    }
    // Frames advance only on every 60th animate call. After 59 calls nothing changes; on the 60th
    // every frame moves up one.
    for (int t = 0; t < 59; ++t) swarm->animate();
    EXPECT_EQ(0, c.segments[0].frame);
    swarm->animate();
    EXPECT_EQ(1, c.segments[0].frame);
    EXPECT_EQ(5, c.segments[4].frame);
    // Three more advances take segment 4 from 5 to 8, which wraps to 0. The head never moves.
    for (int t = 0; t < 3 * 60; ++t) swarm->animate();
    EXPECT_EQ(0, c.segments[4].frame);  // past the eighth frame, back to the first
    EXPECT_EQ(230, c.x);
}

TEST_F(SwarmTest, AnimateLeavesWaveChainsAlone)
{
    swarm->startWave(1);
    // animate leaves chains from startWave untouched: the countdown stays at the period and no
    // frame changes.
    for (int t = 0; t < 30; ++t) swarm->animate();
    EXPECT_EQ(12, only().countdown);
    EXPECT_EQ(0, only().segments[0].frame);
}

} // namespace
