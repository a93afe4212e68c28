// MushroomField: planting limits, generation per wave, cell queries, bullet damage, the about
// screen's cast and drawing order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "tests/field/FieldFixture.h"

namespace {

// Counts the cells of one kind with a plain scan of field.cells, in any order; the count is cast
// from the iterator difference to int.
int countKind(const MushroomField& field, int kind)
{
    return static_cast<int>(std::count_if(field.cells.begin(), field.cells.end(),
                                          [kind](const FieldCell& c) { return c.kind == kind; }));
}

} // namespace

// The cases show the plantable area is x 0 to 624 and y 0 to 384, with coordinates floored to the
// 16-pixel grid: (5, 7) lands on (0, 0) and (623, 383) on (608, 368). Negative coordinates are
// refused even when, like -16, they are grid-aligned, and so is (625, 0), one pixel past the last
// column.
TEST_F(FieldTest, PlantSnapsToTheGridAndRefusesOutsideThePlantableArea)
{
    struct Case {
        int x, y;
        bool accepted;
        int cellX, cellY;
    } cases[] = {
        {5, 7, true, 0, 0},       {624, 0, true, 624, 0},  {625, 0, false, 0, 0}, {0, 384, true, 0, 384},
        {0, 385, false, 0, 0},    {-1, 0, false, 0, 0},    {0, -1, false, 0, 0},  {-16, 16, false, 0, 0},
        {623, 383, true, 608, 368}, {639, 100, false, 0, 0}, {300, 479, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty field; otherwise the second case snapping to (0, 0) would
        // be refused because that cell is already taken.
        field.cells.clear();
        EXPECT_EQ(c.accepted, field.plant(c.x, c.y, Mushroom)) << c.x << ", " << c.y;
        // A refused plant must add no cell, and an accepted one exactly one, planted undamaged
        // (image 0).
        ASSERT_EQ(c.accepted ? 1u : 0u, field.cells.size());
        if (!c.accepted) continue;
        EXPECT_EQ(c.cellX, field.cells[0].x);
        EXPECT_EQ(c.cellY, field.cells[0].y);
        EXPECT_EQ(0, field.cells[0].image);
    }
}

TEST_F(FieldTest, PlantRefusesATakenCellWhateverTheKind)
{
    EXPECT_TRUE(field.plant(5, 7, Mushroom));
    // (15, 15) floors to (0, 0), which the mushroom holds, so a different kind is refused too;
    // (16, 0) is the next cell along and is free.
    EXPECT_FALSE(field.plant(15, 15, RedToadstool));
    EXPECT_FALSE(field.plant(0, 0, Mushroom));
    EXPECT_TRUE(field.plant(16, 0, RedToadstool));
    ASSERT_EQ(2u, field.cells.size());
    EXPECT_EQ(Mushroom, field.cells[0].kind);
    EXPECT_EQ(RedToadstool, field.cells[1].kind);
}

// Worked targets: wave 1 wants 45 mushrooms, wave 20 wants 140, and waves 42 and 50 are capped at
// 250. Waves 1 to 7 have no purple toadstool, 8 to 15 one, and 16 on two. Each wave is grown from
// six seeds built from 7919 and the wave.
TEST_F(FieldTest, WaveFieldsHoldEnoughMushroomsAndPurpleToadstoolsInTheirBand)
{
    const int waves[] = {1, 2, 7, 8, 15, 16, 20, 42, 50};
    for (int wave : waves) {
        const int target = std::min(5 * wave + 40, 250);
        const int purples = wave > 15 ? 2 : wave > 7 ? 1 : 0;
        bool passedTarget = false;
        for (unsigned seed = 1; seed <= 6; ++seed) {
            field.testSeed = seed * 7919u + wave;
            field.startWave(wave, random, field.wantedSeed());
            SCOPED_TRACE(testing::Message() << "wave " << wave << ", seed " << *field.testSeed);
            const int mushrooms = countKind(field, Mushroom);
            // The purple toadstools come first, then only whole mushrooms.
            ASSERT_EQ(purples, countKind(field, PurpleToadstool));
            EXPECT_EQ(purples + mushrooms, static_cast<int>(field.cells.size()));
            for (int i = 0; i < purples; ++i) {
                const FieldCell& p = field.cells[i];
                EXPECT_EQ(PurpleToadstool, p.kind);
                // The purple band is rows 7 to 21 and columns 15 to 39 of 16-pixel cells.
                EXPECT_TRUE(p.y >= 7 * 16 && p.y <= 21 * 16) << p.y;
                EXPECT_TRUE(p.x >= 15 * 16 && p.x <= 39 * 16) << p.x;
            }
            // A pass over the 40 columns is never cut short: at least the target, fewer than a pass more.
            EXPECT_GE(mushrooms, target);
            EXPECT_LT(mushrooms, target + 40);
            // Across the six seeds, at least one field must overshoot its target, which shows a
            // pass runs on to the end of its columns. This is not required once the target is
            // capped at 250, as for waves 42 and 50.
            passedTarget = passedTarget || mushrooms > target;
            // insert reports false for a position already seen, so two cells on one spot fail the
            // test.
            std::set<std::pair<int, int>> places;
            for (const FieldCell& c : field.cells) {
                EXPECT_EQ(0, c.image);
                EXPECT_EQ(0, c.x % 16);
                EXPECT_EQ(0, c.y % 16);
                // No generated cell may sit below row 24, the last plantable row.
                EXPECT_LE(c.y, 384);
                EXPECT_TRUE(places.insert({c.x, c.y}).second) << "two cells at " << c.x << ", " << c.y;
            }
        }
        if (target < 250) {
            EXPECT_TRUE(passedTarget) << "wave " << wave << " always stopped at its target";
        }
    }
}

// The expected place is rebuilt by seeding a generator with the same 12345 and drawing the row
// first (next % 15 + 7), then the column (next % 25 + 15). If startWave drew them the other way
// round, both coordinates would differ.
TEST_F(FieldTest, PurpleToadstoolRowIsDrawnBeforeItsColumn)
{
    field.testSeed = 12345u;
    field.startWave(8, random, field.wantedSeed());
    random.seed(12345u);
    const int row = random.next() % 15 + 7;
    const int col = random.next() % 25 + 15;
    ASSERT_FALSE(field.cells.empty());
    EXPECT_EQ(PurpleToadstool, field.cells[0].kind);
    EXPECT_EQ(16 * col, field.cells[0].x);
    EXPECT_EQ(16 * row, field.cells[0].y);
}

// The purple toadstool is cells[0] because purple toadstools are generated first. Shooting it and
// a red toadstool leaves two explosions, which the restart must clear along with both deadly
// blasts.
TEST_F(FieldTest, RestartGrowsAFreshFieldAndStopsTheExplosions)
{
    field.testSeed = 99u;
    field.startWave(8, random, field.wantedSeed());
    const std::vector<FieldCell> fresh = field.cells;
    // Shoot the purple toadstool and a red one, then throw the rest of the field away.
    EXPECT_EQ(ShotResult::PurpleToadstool, shoot(field.cells[0].x, field.cells[0].y));
    field.cells.clear();
    ASSERT_TRUE(field.plant(0, 0, RedToadstool));
    EXPECT_EQ(ShotResult::RedToadstool, shoot(0, 0));
    ASSERT_EQ(2u, field.kabooms.size());

    // The same seed must regrow the same cells in the same order, even though `random` has been
    // drawn from in between.
    field.startWave(8, random, field.wantedSeed());
    EXPECT_TRUE(field.kabooms.empty());
    EXPECT_FALSE(field.deadlyKabooms[0].running());
    EXPECT_FALSE(field.deadlyKabooms[1].running());
    ASSERT_EQ(fresh.size(), field.cells.size());
    for (size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_EQ(fresh[i].x, field.cells[i].x);
        EXPECT_EQ(fresh[i].y, field.cells[i].y);
        EXPECT_EQ(fresh[i].kind, field.cells[i].kind);
    }
    field.testSeed = 100u;
    field.startWave(8, random, field.wantedSeed());
    // A different cell count already counts as a different field; otherwise the positions are
    // compared until one differs.
    bool differs = fresh.size() != field.cells.size();
    for (size_t i = 0; !differs && i < fresh.size(); ++i)
        differs = fresh[i].x != field.cells[i].x || fresh[i].y != field.cells[i].y;
    EXPECT_TRUE(differs) << "another seed grew the same field";
}

// The red toadstool is planted first, so it is the older cell. The 24-wide mask at x 24 spans
// columns 24 to 47, covering the mushroom at 16 to 31 and the toadstool at 32 to 47, and the older
// cell is reported. At x -8 it spans -8 to 15, which ends just before the mushroom, so 0 means no
// cell.
TEST_F(FieldTest, KindAtReportsTheOldestOverlappingCell)
{
    SolidMask player(24, 16);
    ASSERT_TRUE(field.plant(32, 0, RedToadstool));
    ASSERT_TRUE(field.plant(16, 0, Mushroom));
    EXPECT_EQ(RedToadstool, field.kindAt(*player, 24, 0));  // over both cells
    EXPECT_EQ(Mushroom, field.kindAt(*player, 0, 0));
    EXPECT_EQ(RedToadstool, field.kindAt(*player, 40, 15));
    EXPECT_EQ(0, field.kindAt(*player, -8, 0));  // touches the mushroom's left edge only
    EXPECT_EQ(0, field.kindAt(*player, 24, 16));  // just below both
    EXPECT_EQ(0, field.kindAt(*player, 48, 0));   // just right of the toadstool
}

// The 40-wide mask at x 16 covers all three cells. The purple toadstool is skipped and only the
// first remaining cell becomes rock. Its damage stage is reset from 1 to 0, and the later mushroom
// at 48 stays a mushroom.
TEST_F(FieldTest, PetrifyTurnsTheOldestNonPurpleCellIntoWholeRock)
{
    SolidMask butterfly(40, 16);
    ASSERT_TRUE(field.plant(16, 0, PurpleToadstool));
    ASSERT_TRUE(field.plant(32, 0, Mushroom));
    ASSERT_TRUE(field.plant(48, 0, Mushroom));
    EXPECT_EQ(ShotResult::Nothing, shoot(32, 0));
    EXPECT_EQ(1, field.cells[1].image);
    field.petrify(*butterfly, 16, 0);
    EXPECT_EQ(PurpleToadstool, field.cells[0].kind);
    EXPECT_EQ(GraniteRock, field.cells[1].kind);
    EXPECT_EQ(0, field.cells[1].image);
    EXPECT_EQ(Mushroom, field.cells[2].kind);
    field.petrify(*butterfly, 200, 200);  // over nothing
    EXPECT_EQ(Mushroom, field.cells[2].kind);
}

// A granite rock stops the bullet but survives with no explosion. A red toadstool leaves a poison
// cloud at offset -12, which is (16 - 40) / 2, centring the fixture's 40 x 40 frame on the
// 16-pixel cell. A purple toadstool leaves a mushroom explosion and sets off both deadly blasts.
TEST_F(FieldTest, EachKindAnswersABulletItsOwnWay)
{
    struct Case {
        int kind;
        ShotResult result;
        int kabooms;
        int kaboomKind;
        int offset;
        bool blasts;
    } cases[] = {
        {GraniteRock, ShotResult::Nothing, 0, 0, 0, false},
        {RedToadstool, ShotResult::RedToadstool, 1, PoisonKaboom, -12, false},
        {PurpleToadstool, ShotResult::PurpleToadstool, 1, MushroomKaboom, -2, true},
    };
    for (const Case& c : cases) {
        // Clears the previous case's explosions and blasts, so each case sees only what its own
        // shot started.
        field.placeInCast();
        field.cells.clear();
        ASSERT_TRUE(field.plant(320, 160, c.kind));
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(c.result, shoot(320, 160));
        EXPECT_FALSE(bullet.inFlight());
        EXPECT_EQ(c.kind == GraniteRock ? 1u : 0u, field.cells.size());
        ASSERT_EQ(c.kabooms, static_cast<int>(field.kabooms.size()));
        if (c.kabooms) {
            const FieldKaboom& k = field.kabooms[0];
            EXPECT_EQ(c.kaboomKind, k.kind);
            EXPECT_EQ(10, k.ticks);
            EXPECT_EQ(320 + c.offset, k.x);
            EXPECT_EQ(160 + c.offset, k.y);
            EXPECT_EQ(0, k.frame);
        }
        EXPECT_EQ(c.blasts, field.deadlyKabooms[0].running());
        EXPECT_EQ(c.blasts, field.deadlyKabooms[1].running());
    }
}

// The first three hits each advance the damage stage and use up the bullet without a result. The
// fourth removes the cell and leaves a mushroom explosion 2 pixels up and left of the cell, at
// (62, 94) for the cell at (64, 96).
TEST_F(FieldTest, MushroomShowsThreeDamageStagesThenBursts)
{
    ASSERT_TRUE(field.plant(64, 96, Mushroom));
    for (int stage = 1; stage <= 3; ++stage) {
        EXPECT_EQ(ShotResult::Nothing, shoot(64, 96));
        EXPECT_FALSE(bullet.inFlight());
        ASSERT_EQ(1u, field.cells.size());
        EXPECT_EQ(stage, field.cells[0].image);
    }
    EXPECT_TRUE(field.kabooms.empty());
    EXPECT_EQ(ShotResult::Mushroom, shoot(64, 96));
    EXPECT_TRUE(field.cells.empty());
    ASSERT_EQ(1u, field.kabooms.size());
    EXPECT_EQ(MushroomKaboom, field.kabooms[0].kind);
    EXPECT_EQ(62, field.kabooms[0].x);
    EXPECT_EQ(94, field.kabooms[0].y);
}

TEST_F(FieldTest, BulletHitsOnlyTheOldestCellItOverlaps)
{
    ASSERT_TRUE(field.plant(16, 0, Mushroom));
    ASSERT_TRUE(field.plant(0, 0, RedToadstool));
    // Following the fixture's rule, fire(14, 12) puts the bullet's top-left at (14, 4), so it
    // covers columns 14 to 16. Those columns touch the red toadstool's 0 to 15 and the mushroom's
    // 16 to 31, and only the older mushroom takes the hit.
    bullet.fire(14, 12);  // the 3-pixel bullet straddles both cells
    EXPECT_EQ(ShotResult::Nothing, field.shotResult(bullet));
    EXPECT_FALSE(bullet.inFlight());
    EXPECT_EQ(1, field.cells[0].image);
    EXPECT_EQ(RedToadstool, field.cells[1].kind);
    // The bullet was used up by the first hit, so asking again changes nothing.
    EXPECT_EQ(ShotResult::Nothing, field.shotResult(bullet));  // nothing left in flight
    EXPECT_EQ(1, field.cells[0].image);

    bullet.fire(200, 300);  // over no cell: the bullet flies on
    EXPECT_EQ(ShotResult::Nothing, field.shotResult(bullet));
    EXPECT_TRUE(bullet.inFlight());
}

// placeInCast clears the explosions and blasts started by the shot. It then places one cell of
// each kind at fixed spots off the 16-pixel grid (145 is not a multiple of 16), so it does not go
// through plant.
TEST_F(FieldTest, PlaceInCastShowsOneCellOfEachKindAndNoExplosions)
{
    field.testSeed = 5u;
    field.startWave(16, random, field.wantedSeed());
    EXPECT_EQ(ShotResult::PurpleToadstool, shoot(field.cells[0].x, field.cells[0].y));
    field.placeInCast();
    EXPECT_TRUE(field.kabooms.empty());
    EXPECT_FALSE(field.deadlyKabooms[0].running());
    EXPECT_FALSE(field.deadlyKabooms[1].running());
    const FieldCell cast[] = {{Mushroom, 145, 104, 0},
                              {PurpleToadstool, 520, 104, 0},
                              {RedToadstool, 180, 194, 0},
                              {GraniteRock, 475, 194, 0}};
    ASSERT_EQ(4u, field.cells.size());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cast[i].kind, field.cells[i].kind);
        EXPECT_EQ(cast[i].x, field.cells[i].x);
        EXPECT_EQ(cast[i].y, field.cells[i].y);
        EXPECT_EQ(0, field.cells[i].image);
    }
}

// 370 ticks after the shots, the pixels tell the drawing order. At (65, 65), left of the cloud,
// the mushroom is seen. At (70, 70) the cloud covers the mushroom. The blasts are at 246 = 320 -
// 74 and 394 = 320 + 74. The purple cell's spot (325, 165) is back to black because the cell is
// gone and its burst is over.
TEST_F(FieldTest, ExplosionsAreDrawnOverTheCells)
{
    BITMAP* bmp = solidBitmap(640, 480, makecol(0, 0, 0));
    ASSERT_TRUE(field.plant(64, 64, Mushroom));
    ASSERT_TRUE(field.plant(80, 64, RedToadstool));
    ASSERT_TRUE(field.plant(320, 160, PurpleToadstool));
    EXPECT_EQ(ShotResult::RedToadstool, shoot(80, 64));   // poison cloud over x 68 ... 107
    EXPECT_EQ(ShotResult::PurpleToadstool, shoot(320, 160));
    tick(370);  // the purple toadstool's burst is over, its blasts have moved 74 pixels
    field.draw(bmp);
    EXPECT_EQ(mushroomColour(), getpixel(bmp, 65, 65));
    // Frame 1 of the fixture cloud is transparent, so this colour also shows the cloud is past
    // that frame.
    EXPECT_EQ(poisonColour(), getpixel(bmp, 70, 70));  // the cloud's eighth frame over the mushroom
    EXPECT_EQ(deadlyKaboomColour(), getpixel(bmp, 246, 160));
    EXPECT_EQ(deadlyKaboomColour(), getpixel(bmp, 394, 167));
    EXPECT_EQ(makecol(0, 0, 0), getpixel(bmp, 325, 165));
    destroy_bitmap(bmp);
}

// The fixture pictures are the smallest sizes allowed. Each case shrinks one picture by a single
// pixel in one dimension, or deletes it, and building the field must throw an AssetFailure whose
// message names that file.
TEST(FieldPictures, AMissingOrTooSmallPictureIsReportedByName)
{
    struct Case {
        const char* name;
        int w, h;  // one pixel short of what the cut frames need; 0 x 0: file missing
    } cases[] = {
        {"mushroom.pcx", 79, 16},     {"mushroom.pcx", 80, 15},     {"mushKaboom.pcx", 180, 20},
        {"poisonKaboom.pcx", 600, 41}, {"poisonKaboom.pcx", 601, 40}, {"deadlykaboom.pcx", 128, 7},
        {"stone.pcx", 0, 0},          {"deadly.pcx", 0, 0},         {"deadlykaboom.pcx", 0, 0},
    };
    for (const Case& c : cases) {
        // A plain test with no fixture, so each case makes its own folder and failure catcher
        // before writing the full set of pictures.
        TempDir dir;
        FailCatcher failures;
        writeFieldFixtures();
        if (c.w > 0)
            writeSolidPcx(c.name, c.w, c.h);
        else
            std::remove(c.name);
        try {
            MushroomField field;
            ADD_FAILURE() << c.name << " " << c.w << " x " << c.h << " was accepted";
        } catch (const AssetFailure& failure) {
            EXPECT_NE(std::string::npos, std::string(failure.what()).find(c.name)) << failure.what();
        }
    }
}
