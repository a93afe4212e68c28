// Tests of centipede movement: step timing, turning at cells and edges, red toadstools, blind
// steps, the bottom band, the dark green zone report and the body retracing the head's path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/pede/PedeFixtures.h"

namespace {

// A head at (x, y) in the middle of a change of row, climbSteps steps from its end.
PedeChain rowChanger(int x, int y, int dx, bool climbing, int climbSteps = 16)
{
    // The bare head has no segments. The head image is taken only after climbing and climbSteps
    // are set, so rowChangeHeadImage sees the row change this helper sets up.
    PedeChain c = layChain(x, y, dx, 0);
    c.climbing = climbing;
    c.climbSteps = climbSteps;
    c.headImage = c.rowChangeHeadImage();
    return c;
}

// The whole trail of a chain: the last segment's path first, segment 0's last.
std::vector<PathPoint> trailOf(const PedeChain& c)
{
    // Joining paths from the last segment forwards puts the oldest point first and the newest
    // last. The retrace test shifts the trail in that same order: it drops the front and appends
    // the head's new place.
    std::vector<PathPoint> trail;
    for (auto s = c.segments.rbegin(); s != c.segments.rend(); ++s)
        trail.insert(trail.end(), s->path.begin(), s->path.end());
    return trail;
}

// The heading of a one-pixel move from a to b.
int headingOf(const PathPoint& a, const PathPoint& b)
{
    // A step changes only one coordinate, so the x comparison decides every sideways move and y
    // decides only vertical ones. Equal points would come out as HeadingDown, so callers pass only
    // points that differ.
    if (b.x < a.x) return HeadingLeft;
    if (b.x > a.x) return HeadingRight;
    return b.y < a.y ? HeadingUp : HeadingDown;
}

struct TimingRow {
    int wave;
    bool angry;
    int interval;
};

class StepTimingTest : public SwarmTest, public ::testing::WithParamInterface<TimingRow> {};

// The head's x works as a step detector because the front chain starts a wave moving sideways.
// With wave 1 angry, the head first moves on call 12, a full stepPeriod, then on calls 18, 24 and
// so on.
TEST_P(StepTimingTest, FirstStepAfterAFullPeriodThenEveryInterval)
{
    const TimingRow& row = GetParam();
    swarm->startWave(row.wave);
    for (PedeChain& c : swarm->chains) c.angry = row.angry;
    std::vector<int> stepCalls;
    int lastX = swarm->chains.front().x;
    for (int call = 1; call <= 60; ++call) {
        swarm->update(*field);
        if (swarm->chains.front().x != lastX) stepCalls.push_back(call);
        lastX = swarm->chains.front().x;
    }
    // The slowest row, interval 12, steps on calls 12, 24, 36, 48 and 60, so three steps always
    // fit and at least two intervals are checked.
    ASSERT_GE(stepCalls.size(), 3u);
    EXPECT_EQ(swarm->stepPeriod, stepCalls[0]);
    for (size_t i = 1; i < stepCalls.size(); ++i) EXPECT_EQ(row.interval, stepCalls[i] - stepCalls[i - 1]) << i;
}

// Angry chains step more often than the wave's period: 12 becomes 6, 9 becomes 4 and 6 becomes 3.
// Wave 10 still runs at the wave 4 rate.
INSTANTIATE_TEST_SUITE_P(Periods, StepTimingTest,
                         ::testing::Values(TimingRow{1, false, 12}, TimingRow{1, true, 6}, TimingRow{4, false, 9},
                                           TimingRow{4, true, 4}, TimingRow{10, true, 4}, TimingRow{11, false, 6},
                                           TimingRow{11, true, 3}));

TEST_F(SwarmTest, HeadWalksUpToAMushroomTurnsDownARowAndWalksBack)
{
    // The head is 16 px wide, so at x = 112 its next pixel to the right is 128, inside the
    // mushroom's cell. Twelve steps from 100 bring it exactly there.
    field->plant(128, 0, Mushroom);
    swarm->chains.push_back(layChain(100, 0, 1, 2));
    PedeChain& c = only();
    steps(12);
    EXPECT_EQ(112, c.x);
    EXPECT_EQ(0, c.climbSteps);
    steps(1);  // the turn: no movement this step
    EXPECT_EQ(112, c.x);
    EXPECT_EQ(0, c.y);
    // The turn reverses dx at once and sets up a 16-step row change downward. The head does not
    // move sideways again until that row change ends.
    EXPECT_EQ(16, c.climbSteps);
    EXPECT_EQ(-1, c.dx);
    EXPECT_EQ(HeadDown, c.headImage);
    // The turn step appended the unchanged head position: segment 0 will pause there.
    const std::deque<PathPoint>& p = c.segments[0].path;
    // p[14] was appended by the move on step 12 and p[15] by the turn step.
    ASSERT_EQ(16u, p.size());
    EXPECT_EQ((PathPoint{112, 0}), p[15]);
    EXPECT_EQ((PathPoint{112, 0}), p[14]);
    // After 15 of the 16 row-change steps the head is still between rows and keeps the HeadDown
    // image.
    steps(15);
    EXPECT_EQ(15, c.y);
    EXPECT_EQ(HeadDown, c.headImage);
    // The 16th step lands on y = 16, ends the row change and switches to the sideways image for dx
    // = -1. The next step already moves left, as row 16 is empty there.
    steps(1);
    EXPECT_EQ(112, c.x);
    EXPECT_EQ(16, c.y);
    EXPECT_EQ(0, c.climbSteps);
    EXPECT_EQ(HeadLeft, c.headImage);
    steps(1);
    EXPECT_EQ(111, c.x);
    EXPECT_EQ(16, c.y);
}

struct TurnRow {
    int startX;
    int dx;
    int beyondX;  // where the head stands for one step
    int edgeX;    // where it is put back and turns
};

class EdgeTest : public SwarmTest, public ::testing::WithParamInterface<TurnRow> {};

TEST_P(EdgeTest, HeadStepsOnePixelBeyondTheEdgeThenIsPutBackAndTurns)
{
    const TurnRow& row = GetParam();
    swarm->chains.push_back(layChain(row.startX, 64, row.dx, 1));
    PedeChain& c = only();
    // Five steps from 620 reach 625, one pixel past the edge place 624. Going left, four steps
    // from 4 reach -1.
    steps(5);
    EXPECT_EQ(row.beyondX, c.x);
    EXPECT_EQ(0, c.climbSteps);
    // The step after the overshoot puts the head back at the edge and starts a downward row change
    // with dx reversed, all in one step.
    steps(1);
    EXPECT_EQ(row.edgeX, c.x);
    EXPECT_EQ(64, c.y);
    EXPECT_EQ(16, c.climbSteps);
    EXPECT_EQ(-row.dx, c.dx);
    // Sixteen steps later the row change ends at y = 80, with the head still at the edge and
    // facing back into the field.
    steps(16);
    EXPECT_EQ(80, c.y);
    EXPECT_EQ(row.edgeX, c.x);
    EXPECT_EQ(row.dx > 0 ? HeadLeft : HeadRight, c.headImage);
}

INSTANTIATE_TEST_SUITE_P(Edges, EdgeTest, ::testing::Values(TurnRow{620, 1, 625, 624}, TurnRow{4, -1, -1, 0}));

TEST_F(SwarmTest, RedToadstoolAngersTheHeadWhichWalksThroughIt)
{
    field->plant(128, 0, RedToadstool);
    swarm->chains.push_back(layChain(100, 0, 1, 0));
    PedeChain& c = only();
    // After 12 steps the head's next pixel is inside the toadstool's cell at 128. Instead of
    // turning, it becomes angry and moves into the cell on that same step.
    steps(12);
    EXPECT_FALSE(c.angry);
    steps(1);
    EXPECT_TRUE(c.angry);
    EXPECT_EQ(113, c.x);
    // Forty more steps carry it to 153, past the cell's right side at 143, with no row change. The
    // anger lasts after it leaves the cell.
    steps(40);
    EXPECT_EQ(153, c.x);
    EXPECT_EQ(0, c.y);
    EXPECT_EQ(0, c.climbSteps);
    EXPECT_TRUE(c.angry);
}

class BlindStepTest : public SwarmTest, public ::testing::WithParamInterface<int> {};

TEST_P(BlindStepTest, BlindHeadWalksThroughEveryKindAndLooksAgainOnTheSixteenthStep)
{
    int kind = GetParam();
    field->plant(112, 0, kind);
    PedeChain chain = layChain(100, 0, 1, 0);
    // The head at 100 ... 115 already overlaps the cell at 112 ... 127. Sixteen blind steps let it
    // walk on regardless.
    chain.blindSteps = 16;
    swarm->chains.push_back(chain);
    PedeChain& c = only();
    steps(15);
    EXPECT_EQ(115, c.x);
    EXPECT_EQ(0, c.climbSteps);
    EXPECT_FALSE(c.angry);
    steps(1);  // blind steps over: the cell one pixel ahead counts again
    EXPECT_EQ(0, c.blindSteps);
    // On the 16th step the outcome depends on the kind. A red toadstool angers the head and lets
    // it move on, while each other listed kind makes it turn in place.
    if (kind == RedToadstool) {
        EXPECT_TRUE(c.angry);
        EXPECT_EQ(116, c.x);
    } else {
        EXPECT_FALSE(c.angry);
        EXPECT_EQ(115, c.x);
        EXPECT_EQ(16, c.climbSteps);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BlindStepTest, ::testing::Values(Mushroom, RedToadstool, GraniteRock, PurpleToadstool));

TEST_F(SwarmTest, LandingOnACellWalksOnBlindAndReversesFirstWhenTheWayAheadIsBlocked)
{
    // Lands on the mushroom at (96, 16), the way ahead free: on to the right, blind.
    field->plant(96, 16, Mushroom);
    // This head is 16 steps from landing on row 16 right on the mushroom's cell, and the cell
    // ahead at 112 is empty.
    swarm->chains.push_back(rowChanger(96, 0, 1, false));
    PedeChain& c = only();
    // Landing on a taken cell keeps dx, sets 16 blind steps and restores the sideways image, all
    // on the landing step.
    steps(16);
    EXPECT_EQ(16, c.y);
    EXPECT_EQ(1, c.dx);
    EXPECT_EQ(16, c.blindSteps);
    EXPECT_EQ(HeadRight, c.headImage);
    steps(15);  // still over the mushroom it stands on, without turning
    EXPECT_EQ(111, c.x);
    EXPECT_EQ(0, c.climbSteps);
    // With the blind steps used up at x = 111, the head moves on to 112 because the cell ahead is
    // empty.
    steps(1);
    EXPECT_EQ(112, c.x);

    // Lands on a mushroom with another one 16 px ahead: reverses, then walks blind.
    swarm->chains.clear();
    // Both cells on row 48 are taken: the one it lands on and the one ahead at 112.
    field->plant(112, 48, Mushroom);
    field->plant(96, 48, Mushroom);
    swarm->chains.push_back(rowChanger(96, 32, 1, false));
    PedeChain& d = only();
    // This time the landing step also reverses dx. The head then walks 15 steps left to 81 over
    // the cell it stands on.
    steps(16);
    EXPECT_EQ(48, d.y);
    EXPECT_EQ(-1, d.dx);
    EXPECT_EQ(16, d.blindSteps);
    EXPECT_EQ(HeadLeft, d.headImage);
    steps(15);
    EXPECT_EQ(81, d.x);
    EXPECT_EQ(0, d.climbSteps);
    steps(1);
    EXPECT_EQ(80, d.x);
}

TEST_F(SwarmTest, LandingBesideACellKeepsItsWayAndTurnsAtTheFirstLook)
{
    // The landing place (96, 16) is free but the cell ahead at 112 is taken. So no blind steps are
    // set, and the first sideways step is a turn: x stays 96 and a new 16-step row change starts
    // with dx reversed.
    field->plant(112, 16, Mushroom);
    swarm->chains.push_back(rowChanger(96, 0, 1, false));
    PedeChain& c = only();
    steps(16);
    EXPECT_EQ(1, c.dx);
    EXPECT_EQ(0, c.blindSteps);
    steps(1);
    EXPECT_EQ(96, c.x);
    EXPECT_EQ(16, c.climbSteps);
    EXPECT_EQ(-1, c.dx);
}

struct BoxRow {
    int x;
    int y;
    bool climbing;
    int cellLeft;   // x of the cell on the left of the landing place, -1 for none
    int cellRight;  // x of the cell on the right, -1 for none
    int landY;
};

class BoxedInTest : public SwarmTest, public ::testing::WithParamInterface<BoxRow> {};

TEST_P(BoxedInTest, BlockedOnBothSidesChangesRowOnceMoreTheSameWay)
{
    const BoxRow& row = GetParam();
    // A cell is planted only where the row names one. A value of -1 leaves that side to the
    // field's limit.
    if (row.cellLeft >= 0) field->plant(row.cellLeft, row.landY, Mushroom);
    if (row.cellRight >= 0) field->plant(row.cellRight, row.landY, Mushroom);
    swarm->chains.push_back(rowChanger(row.x, row.y, 1, row.climbing));
    PedeChain& c = only();
    // On landing with both sides blocked, the head keeps dx and climbing and restarts a 16-step
    // row change in the same direction.
    steps(16);
    EXPECT_EQ(row.landY, c.y);
    EXPECT_EQ(16, c.climbSteps);
    EXPECT_EQ(1, c.dx);
    EXPECT_EQ(row.climbing, c.climbing);  // the bottom-band rules do not apply here
    EXPECT_EQ(row.climbing ? HeadUp : HeadDown, c.headImage);
    // The second row change lands one more row on: 16 + 16 = 32 going down, or 368 - 16 = 352
    // going up.
    steps(16);
    EXPECT_EQ(row.landY + (row.climbing ? -16 : 16), c.y);
}

// The last row climbs from 384, lands at 368 and goes on to 352. At a plain turn, a climbing head
// at 368 would be sent back down.
INSTANTIATE_TEST_SUITE_P(Boxes, BoxedInTest,
                         ::testing::Values(BoxRow{96, 0, false, 80, 112, 16},      // cells both sides
                                           BoxRow{16, 0, false, -1, 32, 16},       // left limit and a cell
                                           BoxRow{608, 0, false, 592, -1, 16},     // a cell and the right limit
                                           BoxRow{96, 384, true, 80, 112, 368}));  // climbing on past 368

struct BandRow {
    int y;
    bool climbingBefore;
    bool climbingAfter;
    bool angryAfter;
    int image;
    int yAfterRowChange;
};

class BottomBandTest : public SwarmTest, public ::testing::WithParamInterface<BandRow> {};

TEST_P(BottomBandTest, TurnsSweepTheHeadBetween368And432)
{
    const BandRow& row = GetParam();
    // Starting at 620 moving right, the head overshoots to 625 on step 5 and turns at 624 on step
    // 6, so the band rules are applied at a turn.
    PedeChain chain = layChain(620, row.y, 1, 0);
    chain.climbing = row.climbingBefore;
    swarm->chains.push_back(chain);
    PedeChain& c = only();
    steps(6);  // to 625, then back to 624 and the turn
    EXPECT_EQ(16, c.climbSteps);
    EXPECT_EQ(row.climbingAfter, c.climbing);
    EXPECT_EQ(row.angryAfter, c.angry);
    EXPECT_EQ(row.image, c.headImage);
    steps(16);
    EXPECT_EQ(row.yAfterRowChange, c.y);
}

// A descending head at 416 goes on down to 432. At 432 it switches to climbing, becomes angry and
// rises to 416. A climbing head at 384 rises to 368, and at 368 it switches back down to 384. On
// the two switching rows the image keeps the old direction.
INSTANTIATE_TEST_SUITE_P(Band, BottomBandTest,
                         ::testing::Values(BandRow{416, false, false, false, HeadDown, 432},
                                           BandRow{432, false, true, true, HeadDown, 416},
                                           BandRow{384, true, true, false, HeadUp, 368},
                                           BandRow{368, true, false, false, HeadUp, 384}));

TEST_F(SwarmTest, DarkGreenZoneIsReportedFromY354OnStepsOnly)
{
    swarm->startWave(1);
    PedeChain& c = only();
    // The chain is replaced in place, so it stays the swarm's only chain. A countdown of 1 makes
    // the very next update a step.
    c = rowChanger(300, 352, 1, false);
    c.countdown = 1;
    // The step to y = 353 is still above the zone, so update reports false.
    EXPECT_FALSE(swarm->update(*field));
    EXPECT_EQ(353, c.y);
    // With stepPeriod 12, the next 11 calls wait out the period without stepping.
    for (int t = 0; t < 11; ++t) EXPECT_FALSE(swarm->update(*field));
    // The 12th call steps the head to y = 354, the first y that is reported.
    EXPECT_TRUE(swarm->update(*field));
    EXPECT_EQ(354, c.y);
    EXPECT_FALSE(swarm->update(*field));  // no step, no report
    // The step to 355 is again inside the zone, so it reports true as well.
    EXPECT_TRUE(steps(1));
    EXPECT_EQ(355, c.y);
}

TEST_F(SwarmTest, BodyRetracesTheHeadsTrailAndFacesTheWayItMoves)
{
    field->testSeed = 7u;
    field->startWave(12, random, field->wantedSeed());
    // Wave 3 gives a single chain of 13 segments, each with a 16-point path, so the trail holds
    // 208 points.
    swarm->startWave(3);
    PedeChain& c = only();
    std::vector<PathPoint> trail = trailOf(c);
    PathPoint head{c.x, c.y};
    int lowest = 0;
    // After each step, three rules are checked. The head moves at most one pixel, every path keeps
    // 16 points, and the whole trail equals the old one with its oldest point dropped and the
    // head's new place appended, turn steps included.
    for (int t = 0; t < 6000; ++t) {
        std::vector<PathPoint> before;
        for (const PedeSegment& s : c.segments) before.push_back(s.position());
        steps(1);
        PathPoint now{c.x, c.y};
        for (size_t i = 0; i < c.segments.size(); ++i) {
            const PedeSegment& s = c.segments[i];
            // A lookTicks of 6 right after a step marks a look update on that step. Only then, and
            // only if the segment moved, must its heading match its last one-pixel move.
            if (s.lookTicks == 6 && s.position() != before[i]) {  // a look update on a move
                ASSERT_EQ(headingOf(before[i], s.position()), s.heading) << i << " at " << t;
            }
        }
        ASSERT_LE(std::abs(now.x - head.x) + std::abs(now.y - head.y), 1) << t;
        trail.erase(trail.begin());
        trail.push_back(now);
        for (const PedeSegment& s : c.segments) ASSERT_EQ(16u, s.path.size()) << t;
        ASSERT_TRUE(trail == trailOf(c)) << t;
        head = now;
        if (c.y > lowest) lowest = c.y;
    }
    EXPECT_GE(lowest, 432);  // reached the bottom band on the way
}

TEST_F(SwarmTest, FirstLookUpdateTurnsTheWholeBodyToItsWayOfTravel)
{
    // In wave 1 each segment starts facing right with lookTicks 5, so the first look update comes
    // on the fifth step.
    swarm->startWave(1);
    PedeChain& c = only();
    steps(4);
    for (size_t i = 0; i < c.segments.size(); ++i) {
        EXPECT_EQ(HeadingRight, c.segments[i].heading);
        EXPECT_EQ(static_cast<int>(i), c.segments[i].frame);
    }
    // The fifth step turns every segment to face left, its way of travel, without advancing its
    // frame, and resets lookTicks to 6.
    steps(1);
    for (size_t i = 0; i < c.segments.size(); ++i) {
        EXPECT_EQ(HeadingLeft, c.segments[i].heading) << i;
        EXPECT_EQ(static_cast<int>(i), c.segments[i].frame) << i;  // one apart, segment 0 at the first
        EXPECT_EQ(6, c.segments[i].lookTicks);
    }
    // Five more steps leave the frames alone. The sixth is the next look update and advances every
    // frame by one.
    steps(5);
    EXPECT_EQ(0, c.segments[0].frame);
    steps(1);
    for (size_t i = 0; i < c.segments.size(); ++i) EXPECT_EQ(static_cast<int>(i) + 1, c.segments[i].frame) << i;
}

TEST_F(SwarmTest, SegmentsEnteringTheNewRowTakeTheFrameAfterTheirFrontNeighbour)
{
    // The mushroom at 208 turns the head at x = 192 after 92 steps. The 220 steps leave time for
    // all four segments to follow it down onto row 16.
    field->plant(208, 0, Mushroom);
    swarm->chains.push_back(layChain(100, 0, 1, 4));
    PedeChain& c = only();
    for (PedeSegment& s : c.segments) s.lookTicks = 6;
    // headings holds the last heading seen for each segment, so only changes are checked.
    std::vector<int> headings(c.segments.size(), HeadingRight);
    int enteredRow = 0;
    for (int t = 0; t < 220; ++t) {
        steps(1);
        for (size_t i = 0; i < c.segments.size(); ++i) {
            const PedeSegment& s = c.segments[i];
            if (s.heading == headings[i]) continue;
            if (s.heading == HeadingDown) {
                EXPECT_EQ(0, s.frame) << i << " at " << t;  // a new cycle for the way down
            }
            if (s.heading == HeadingLeft) {
                ++enteredRow;
                // Segment 0 restarts at frame 0 on the new row. Each later segment takes nextFrame
                // of the frame its front neighbour has reached by then.
                int expect = i == 0 ? 0 : PedeSegment::nextFrame(c.segments[i - 1].frame);
                EXPECT_EQ(expect, s.frame) << i << " at " << t;
            }
            headings[i] = s.heading;
        }
    }
    // There is one entry per segment: four segments make four changes to HeadingLeft.
    ASSERT_EQ(4, enteredRow);
    EXPECT_EQ(16, c.segments[3].position().y);
    // At the end the frames again run in nextFrame order along the body.
    for (size_t i = 1; i < c.segments.size(); ++i)
        EXPECT_EQ(PedeSegment::nextFrame(c.segments[i - 1].frame), c.segments[i].frame) << i;
}

} // namespace
