// Tests of heads made beyond a screen edge: a chain split or promoted out there walks back onto
// the screen along a continuous trail and then crawls like any other chain.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/pede/PedeFixtures.h"

namespace {

// Which kill makes the head beyond the edge.
enum EdgeKill {
    SplitBeyond,     // the segment behind the victim lies wholly beyond the edge
    SplitPartly,     // the segment behind the victim reaches over the edge
    PromotePartly,   // the head dies at its starting place; segment 0 reaches over the edge
    PromoteBeyond,   // the head of a chain split off beyond the edge dies before it moved
};

struct EdgeRow {
    const char* name;
    bool right;        // the chain enters from the right edge (else from the left)
    EdgeKill kill;
    bool edgeCell;     // a mushroom stands in the edge column of the row the new head walks back on
    int walkRow;       // y on which the new head comes back onto the screen
};

std::ostream& operator<<(std::ostream& os, const EdgeRow& row)
{
    return os << row.name;
}

// Every head and segment position of the swarm, chain by chain.
std::vector<std::vector<PathPoint>> places(const PedeSwarm& swarm)
{
    std::vector<std::vector<PathPoint>> all;
    for (const PedeChain& c : swarm.chains) {
        std::vector<PathPoint> chain{{c.x, c.y}};
        for (const PedeSegment& s : c.segments) chain.push_back(s.position());
        all.push_back(chain);
    }
    return all;
}

bool onScreen(const PathPoint& p)
{
    return p.x >= 0 && p.x <= 640 - 16;
}

class BeyondEdgeTest : public SwarmTest, public ::testing::WithParamInterface<EdgeRow> {
protected:
    // Steps the nine-segment chain entering at the edge, as a wave start lays it out on row 0.
    void enter(int n)
    {
        const EdgeRow& row = GetParam();
        swarm->chains.push_back(layChain(row.right ? 624 : 0, 0, row.right ? -1 : 1, 9));
        steps(n);
    }

    // Shoots the middle of the head or segment whose top-left is p.
    void shoot(const PathPoint& p, int expectedPoints)
    {
        bulletAt(p.x + 7, p.y + 4);
        ASSERT_EQ(expectedPoints, swarm->shotPoints(*bullet, *field));
    }

    // The kill of the row; afterwards the last chain has its head beyond the edge.
    void kill()
    {
        const EdgeRow& row = GetParam();
        switch (row.kill) {
        case SplitBeyond:
            enter(79);  // segment 4 stands in the edge column, segment 5 just beyond it
            shoot(only().segments[4].position(), 10);
            break;
        case SplitPartly:
            enter(70);  // segment 4 reaches 9 pixels over the edge
            shoot(only().segments[3].position(), 10);
            break;
        case PromotePartly:
            enter(0);
            shoot({only().x, only().y}, 100);
            break;
        case PromoteBeyond:
            enter(79);
            shoot(only().segments[4].position(), 10);
            ASSERT_EQ(2u, swarm->chains.size());
            shoot({swarm->chains.back().x, swarm->chains.back().y}, 100);
            break;
        }
    }
};

TEST_P(BeyondEdgeTest, HeadBeyondTheEdgeWalksBackOnAlongAContinuousTrail)
{
    const EdgeRow& row = GetParam();
    if (row.edgeCell) {
        ASSERT_TRUE(field->plant(row.right ? 624 : 0, 16, Mushroom));
    }
    kill();
    ASSERT_FALSE(HasFailure());
    const PedeChain& made = swarm->chains.back();
    ASSERT_FALSE(onScreen({made.x, made.y})) << "the kill should leave a head beyond the edge";
    const int inward = row.right ? -1 : 1;

    std::vector<std::vector<PathPoint>> before = places(*swarm);
    bool madeWalkedOn = false;
    int step = 0;
    for (; step < 2000; ++step) {
        steps(1);
        std::vector<std::vector<PathPoint>> now = places(*swarm);
        ASSERT_EQ(before.size(), now.size());
        for (size_t c = 0; c < now.size(); ++c) {
            ASSERT_EQ(before[c].size(), now[c].size());
            for (size_t i = 0; i < now[c].size(); ++i) {
                int jumpX = std::abs(now[c][i].x - before[c][i].x);
                int jumpY = std::abs(now[c][i].y - before[c][i].y);
                ASSERT_TRUE(jumpX <= 1 && jumpY <= 1)
                    << "chain " << c << " piece " << i << " jumped " << jumpX << "," << jumpY << " at step " << step;
            }
        }
        before = now;
        ASSERT_LE(made.y, row.walkRow) << "the new head went on changing row beyond the edge";
        if (!madeWalkedOn && made.climbSteps == 0 && onScreen({made.x, made.y})) {
            madeWalkedOn = true;
            EXPECT_EQ(row.walkRow, made.y);
            EXPECT_EQ(inward, made.dx);
        }
        bool allOn = true;
        for (const std::vector<PathPoint>& chain : now)
            for (const PathPoint& p : chain) allOn = allOn && onScreen(p);
        if (madeWalkedOn && allOn) break;
    }
    ASSERT_TRUE(madeWalkedOn) << "the new head never came back onto the screen";
    EXPECT_LT(step, 2000) << "segments still beyond the edge";
    // Back on the screen it walks the row like any head: sixteen steps more, sixteen pixels on.
    int x0 = made.x;
    steps(16);
    EXPECT_EQ(x0 + 16 * inward, made.x);
    EXPECT_EQ(row.walkRow, made.y);
}

INSTANTIATE_TEST_SUITE_P(
    Kills, BeyondEdgeTest,
    ::testing::Values(EdgeRow{"RightSplitBeyond", true, SplitBeyond, false, 16},
                      EdgeRow{"RightSplitPartly", true, SplitPartly, false, 16},
                      EdgeRow{"RightPromotePartly", true, PromotePartly, false, 16},
                      EdgeRow{"RightPromoteBeyond", true, PromoteBeyond, false, 16},
                      EdgeRow{"RightSplitBeyondCellAtTheEdge", true, SplitBeyond, true, 32},
                      EdgeRow{"LeftSplitBeyond", false, SplitBeyond, false, 16},
                      EdgeRow{"LeftSplitPartly", false, SplitPartly, false, 16},
                      EdgeRow{"LeftPromotePartly", false, PromotePartly, false, 16},
                      EdgeRow{"LeftPromoteBeyond", false, PromoteBeyond, false, 16},
                      EdgeRow{"LeftSplitBeyondCellAtTheEdge", false, SplitBeyond, true, 32}),
    [](const ::testing::TestParamInfo<EdgeRow>& info) { return std::string(info.param.name); });

} // namespace
