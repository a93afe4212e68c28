// Tests of centipede hits: points, the mushroom left behind, head promotion, splitting a chain,
// the search order, and repeated explosion kills within one tick.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "field/FieldKaboom.h"
#include "tests/pede/PedeFixtures.h"

namespace {

// Left edge of segment i of a chain laid out by layChain with its head at x, moving right.
int segmentX(int headX, int i)
{
    return headX - 16 * i - 15;
}

TEST_F(SwarmTest, ShotHeadIsReplacedBySegmentZeroTurningBack)
{
    swarm->chains.push_back(layChain(300, 160, 1, 5));
    PedeChain& c = only();
    c.countdown = 7;
    bulletAt(308, 160);
    EXPECT_EQ(100, swarm->shotPoints(*bullet, *field));
    EXPECT_FALSE(bullet->inFlight());
    EXPECT_TRUE(swarm->lastKillWasHead());
    EXPECT_EQ(300, swarm->killX);  // the old head's place, not the new one's
    EXPECT_EQ(160, swarm->killY);
    ASSERT_EQ(1u, field->cells.size());
    EXPECT_EQ(288, field->cells[0].x);
    EXPECT_EQ(160, field->cells[0].y);
    EXPECT_EQ(Mushroom, field->cells[0].kind);

    EXPECT_EQ(4u, c.segments.size());
    EXPECT_EQ(segmentX(300, 0), c.x);
    EXPECT_EQ(160, c.y);
    EXPECT_EQ(-1, c.dx);
    EXPECT_EQ(16, c.climbSteps);
    EXPECT_EQ(HeadDown, c.headImage);
    EXPECT_EQ(7, c.countdown);
    EXPECT_EQ(segmentX(300, 1), c.segments[0].position().x);
}

TEST_F(SwarmTest, PromotedHeadFinishesTheChangeOfRowItWasIn)
{
    PedeChain chain = layChain(300, 160, 1, 2);
    chain.climbing = true;
    chain.segments[0].path.front() = {285, 165};  // segment 0 caught between two rows
    swarm->chains.push_back(chain);
    bulletAt(308, 160);
    EXPECT_EQ(100, swarm->shotPoints(*bullet, *field));
    PedeChain& c = only();
    EXPECT_EQ(165, c.y);
    EXPECT_EQ(11, c.climbSteps);  // 16 - (165 mod 16)
    EXPECT_EQ(HeadUp, c.headImage);
    EXPECT_TRUE(c.climbing);
}

TEST_F(SwarmTest, ShootingTheLastHeadEmptiesTheSwarm)
{
    swarm->chains.push_back(layChain(300, 160, 1, 0));
    bulletAt(305, 170);
    EXPECT_EQ(100, swarm->shotPoints(*bullet, *field));
    EXPECT_TRUE(swarm->isEmpty());
    EXPECT_EQ(0, swarm->shotPoints(*bullet, *field));
}

struct SplitRow {
    size_t hit;
    size_t frontKeeps;  // segments left behind the old head
    bool newChain;
    size_t newSegments;
};

class SplitTest : public SwarmTest, public ::testing::WithParamInterface<SplitRow> {};

TEST_P(SplitTest, BodyHitCutsTheChainBehindTheSegment)
{
    const SplitRow& row = GetParam();
    swarm->stepPeriod = 9;
    swarm->chains.push_back(layChain(300, 160, 1, 5));
    int hitX = segmentX(300, static_cast<int>(row.hit));
    bulletAt(hitX + 7, 160);
    EXPECT_EQ(10, swarm->shotPoints(*bullet, *field));
    EXPECT_FALSE(swarm->lastKillWasHead());
    EXPECT_EQ(hitX, swarm->killX);
    EXPECT_EQ(160, swarm->killY);
    ASSERT_EQ(row.newChain ? 2u : 1u, swarm->chains.size());

    const PedeChain& front = swarm->chains.front();
    EXPECT_EQ(300, front.x);
    EXPECT_EQ(1, front.dx);
    EXPECT_EQ(row.frontKeeps, front.segments.size());
    if (!row.newChain) return;

    const PedeChain& n = swarm->chains.back();
    int tailX = segmentX(300, static_cast<int>(row.hit) + 1);
    EXPECT_EQ(tailX, n.x);  // where the segment behind was; that point is taken off its path
    EXPECT_EQ(160, n.y);
    EXPECT_EQ(-1, n.dx);
    EXPECT_EQ(16, n.climbSteps);
    EXPECT_EQ(0, n.blindSteps);
    EXPECT_EQ(9, n.countdown);
    EXPECT_FALSE(n.climbing);
    EXPECT_FALSE(n.angry);
    EXPECT_EQ(HeadDown, n.headImage);
    ASSERT_EQ(row.newSegments, n.segments.size());
    for (size_t i = 0; i < n.segments.size(); ++i) {
        int old = static_cast<int>(row.hit + 2 + i);
        EXPECT_EQ(segmentX(300, old), n.segments[i].position().x) << i;
        EXPECT_EQ(16u, n.segments[i].path.size());
        EXPECT_EQ(old % 8, n.segments[i].frame);
    }
}

INSTANTIATE_TEST_SUITE_P(Segments, SplitTest,
                         ::testing::Values(SplitRow{2, 2, true, 1},    // middle
                                           SplitRow{4, 4, false, 0},   // last
                                           SplitRow{3, 3, true, 0},    // second to last
                                           SplitRow{0, 0, true, 3}));  // first

TEST_F(SwarmTest, SplitOffChainInheritsMoodAndFinishesAVerticalMove)
{
    swarm->stepPeriod = 6;
    PedeChain chain = layChain(300, 160, 1, 3);
    chain.angry = true;
    chain.climbing = true;
    std::deque<PathPoint>& tail = chain.segments[2].path;
    for (int j = 0; j < 16; ++j) tail[j] = {253, 215 - j};  // climbing straight up
    swarm->chains.push_back(chain);
    bulletAt(segmentX(300, 1) + 7, 160);
    EXPECT_EQ(10, swarm->shotPoints(*bullet, *field));
    ASSERT_EQ(2u, swarm->chains.size());
    const PedeChain& n = swarm->chains.back();
    EXPECT_EQ(253, n.x);
    EXPECT_EQ(215, n.y);
    EXPECT_EQ(9, n.climbSteps);  // 16 - (215 mod 16)
    EXPECT_EQ(3, n.countdown);
    EXPECT_TRUE(n.angry);
    EXPECT_TRUE(n.climbing);
    EXPECT_EQ(HeadUp, n.headImage);
    EXPECT_TRUE(n.segments.empty());
}

TEST_F(SwarmTest, BulletGoesToTheFirstPartInSearchOrder)
{
    // Chain A's head and chain B's segment 0 both lie under the bullet at x = 305.
    PedeChain a = layChain(300, 160, 1, 2);
    PedeChain b = layChain(318, 160, 1, 2);

    swarm->chains = {a, b};
    bulletAt(305, 160);
    EXPECT_EQ(100, swarm->shotPoints(*bullet, *field));
    EXPECT_EQ(2u, swarm->chains.back().segments.size());

    swarm->chains = {b, a};
    bulletAt(305, 160);
    EXPECT_EQ(10, swarm->shotPoints(*bullet, *field));
    ASSERT_EQ(3u, swarm->chains.size());  // B, A, and B's split-off tail
    EXPECT_EQ(300, std::next(swarm->chains.begin())->x);  // A untouched
    EXPECT_EQ(2u, std::next(swarm->chains.begin())->segments.size());

    // Within a chain the head comes before its segments (both under x = 299 ... 300).
    swarm->chains = {a};
    bulletAt(299, 160);
    EXPECT_EQ(100, swarm->shotPoints(*bullet, *field));
    EXPECT_EQ(1u, swarm->chains.front().segments.size());
}

TEST_F(SwarmTest, PoisonCloudKillsOneVictimPerCallIncludingNewHeads)
{
    field->kabooms.push_back(FieldKaboom::start(PoisonKaboom, 148, 148));  // covers x 148 ... 187
    swarm->chains.push_back(layChain(200, 160, 1, 5));
    std::vector<int> points;
    std::vector<int> xs;
    for (int call = 0; call < 8; ++call) {
        int p = swarm->explosionPoints(*field);
        points.push_back(p);
        if (p == 0) break;
        xs.push_back(swarm->killX);
    }
    // Segment 0, then the split-off chain's head three times as each promoted head is still inside.
    EXPECT_EQ((std::vector<int>{10, 100, 100, 100, 0}), points);
    EXPECT_EQ((std::vector<int>{185, 169, 153, 137}), xs);
    ASSERT_EQ(2u, swarm->chains.size());
    EXPECT_EQ(200, swarm->chains.front().x);
    EXPECT_EQ(121, swarm->chains.back().x);
    EXPECT_TRUE(swarm->chains.back().segments.empty());
    EXPECT_EQ(4u, field->cells.size());
}

struct PlantRow {
    int x;
    int y;
    bool redAlreadyThere;
    size_t cellsAfter;
    int kindThere;
};

class LeftMushroomTest : public SwarmTest, public ::testing::WithParamInterface<PlantRow> {};

TEST_P(LeftMushroomTest, VictimLeavesAMushroomOnlyInAFreePlantableCell)
{
    const PlantRow& row = GetParam();
    if (row.redAlreadyThere) field->plant(row.x, row.y, RedToadstool);
    swarm->chains.push_back(layChain(row.x, row.y, 1, 0));
    bulletAt(row.x + 4, row.y + 4);
    EXPECT_EQ(100, swarm->shotPoints(*bullet, *field));
    ASSERT_EQ(row.cellsAfter, field->cells.size());
    if (row.cellsAfter == 0) return;
    EXPECT_EQ(row.kindThere, field->cells[0].kind);
    EXPECT_EQ(row.x - row.x % 16, field->cells[0].x);
    EXPECT_EQ(row.y - row.y % 16, field->cells[0].y);
}

INSTANTIATE_TEST_SUITE_P(Places, LeftMushroomTest,
                         ::testing::Values(PlantRow{300, 165, false, 1, Mushroom},
                                           PlantRow{300, 384, false, 1, Mushroom},
                                           PlantRow{300, 400, false, 0, 0},           // below the plantable rows
                                           PlantRow{625, 160, false, 0, 0},           // beyond the right edge
                                           PlantRow{300, 160, true, 1, RedToadstool}  // cell taken
                                           ));

} // namespace
