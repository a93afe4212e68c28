// Attract mode: the idle watch of the menu (30 s with no pointer motion, button or key, then round
// again), the entry replayed (the best one that has a recording) and the status-bar note.
#include <gtest/gtest.h>

#include "savedata/ScoreTable.h"
#include "screens/AttractMode.h"

namespace {

TEST(AttractModeTest, ComesAfterThirtySecondsWithoutPointerMotionButtonOrKeyAndThenRoundAgain)
{
    struct Look {
        long ms;
        int x, y;
        bool buttonOrKey;
        bool due;
    };
    AttractMode attract;
    const Look looks[] = {
        {1000, 100, 100, false, false},   {30999, 100, 100, false, false}, {31000, 100, 100, false, true},
        {31001, 100, 100, false, false},  {61000, 100, 100, false, false}, {61001, 100, 100, false, true},
        {70000, 101, 100, false, false},  {99999, 101, 100, false, false}, {100000, 101, 100, true, false},
        {129999, 101, 100, false, false}, {130000, 101, 100, false, true},
    };
    for (const Look& l : looks) EXPECT_EQ(attract.due(l.x, l.y, l.buttonOrKey, l.ms), l.due) << "at " << l.ms << " ms";
}

TEST(AttractModeTest, ReplaysTheBestEntryThatHasARecordingAndNamesItsPlayer)
{
    ScoreTable table;
    EXPECT_EQ(AttractMode::replayedEntry(table), -1);
    table.insert(ScoreEntry{"ANN", 900, 2, 1, {}});
    EXPECT_EQ(AttractMode::replayedEntry(table), -1);
    table.insert(ScoreEntry{"BOB", 500, 1, 2, {1, 2, 3}});
    EXPECT_EQ(AttractMode::replayedEntry(table), 1);
    EXPECT_EQ(AttractMode::note("BOB"), "Replay: BOB's game");
    EXPECT_EQ(AttractMode::note(""), "Replay of the best game");
}

} // namespace
