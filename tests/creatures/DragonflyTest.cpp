// Dragonfly: entry, the bouncing flight, planting limits, the edge rule, kills and the cast.
#include <algorithm>
#include <cstdlib>

#include "tests/creatures/CreatureFixture.h"

namespace {

using DragonflyTest = CreatureFixture;

// Past the wait, flying at (x, y) along (dx, dy) with a step due at the next update.
void flyingAt(Dragonfly& d, int x, int y, int dx, int dy)
{
    GameRandom random;
    d.startWave(3, 3, random);
    d.entryWait = 0;
    d.x = x, d.y = y, d.dx = dx, d.dy = dy;
    d.currentRow = Dragonfly::rowFor(dx, dy);
    d.countdown = 1;
}

// A seed whose first draw takes the random turn (1 in 100) and whose second misses the planting.
unsigned turningSeed(bool turn)
{
    GameRandom random;
    for (unsigned s = 1;; ++s) {
        random.seed(s);
        bool t = random.next() % 100 == 0;
        if (t == turn && random.next() % 200 != 0) return s;
    }
}

// A seed whose first draw misses the turn and whose second draws the planting (1 in 200).
unsigned plantingSeed()
{
    GameRandom random;
    for (unsigned s = 1;; ++s) {
        random.seed(s);
        bool turn = random.next() % 100 == 0;
        if (!turn && random.next() % 200 == 0) return s;
    }
}

TEST_F(DragonflyTest, InactiveWhenBuiltAndInWavesOneAndTwo)
{
    EXPECT_FALSE(dragonfly->active);
    for (int wave : {1, 2}) {
        dragonfly->startWave(3, wave, random);
        EXPECT_FALSE(dragonfly->active) << "wave " << wave;
    }
    dragonfly->x = 300, dragonfly->y = 300, dragonfly->entryWait = 0;
    bulletAt(310, 310);
    EXPECT_EQ(dragonfly->shotPoints(*bullet, random), 0);
    EXPECT_EQ(drawnAt(*dragonfly, 310, 310), 0);
    dragonfly->startWave(3, 3, random);
    EXPECT_TRUE(dragonfly->active);
    dragonfly->startWave(0, 3, random);
    EXPECT_FALSE(dragonfly->active) << "nothing to plant: no flight";
}

// Wait, column, direction, in this order.
TEST_F(DragonflyTest, EntryDrawsWaitColumnAndDirection)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        random.seed(seed);
        int wait = 1000 + random.next() % 1000;
        int column = random.next() % 16;
        bool left = random.next() % 2 == 1;
        random.seed(seed);
        dragonfly->startWave(3, 3 + seed % 10, random);
        ASSERT_EQ(dragonfly->entryWait, wait);
        ASSERT_EQ(dragonfly->x, 352 + 16 * column);
        ASSERT_EQ(dragonfly->y, -16);
        ASSERT_EQ(dragonfly->dx, left ? -1 : 1);
        ASSERT_EQ(dragonfly->dy, 1);
        ASSERT_EQ(dragonfly->currentRow, left ? 3 : 1);
        ASSERT_EQ(dragonfly->countdown, 10);
        ASSERT_EQ(dragonfly->poisonLeft, 3);
        ASSERT_FALSE(dragonfly->plantedThisPass);
    }
}

TEST_F(DragonflyTest, RowsFaceTheFourDiagonals)
{
    EXPECT_EQ(Dragonfly::rowFor(1, 1), 1);
    EXPECT_EQ(Dragonfly::rowFor(-1, 1), 3);
    EXPECT_EQ(Dragonfly::rowFor(-1, -1), 5);
    EXPECT_EQ(Dragonfly::rowFor(1, -1), 7);
}

// Whole flights on an empty field: one diagonal pixel per 5 ticks, inside 0..624, turning up at
// 368, the frame row always facing the flight, at most one red toadstool per flight, all below
// 240, at most three a wave as a wave starts it; after the third the flight ends for good.
TEST_F(DragonflyTest, FlightsKeepTheirBoundsAndPlantingLimits)
{
    for (unsigned seed = 1; seed <= 12; ++seed) {
        field->cells.clear();
        random.seed(seed);
        dragonfly->startWave(4, random);  // as every wave starts it
        int flights = 1, plantedThisFlight = 0, lowest = -100;
        for (int tick = 0; tick < 400000 && dragonfly->active; ++tick) {
            const int x0 = dragonfly->x, y0 = dragonfly->y;
            const size_t cells = field->cells.size();
            const bool stepDue = dragonfly->entryWait == 0 && dragonfly->countdown == 1;
            dragonfly->update(*field, random);
            if (field->cells.size() > cells) {
                ++plantedThisFlight;
                const FieldCell& c = field->cells.back();
                ASSERT_EQ(c.kind, RedToadstool);
                ASSERT_EQ(c.x, dragonfly->x / 16 * 16);
                ASSERT_GT(dragonfly->y, 240);
                ASSERT_LE(plantedThisFlight, 1);
            }
            if (!stepDue) {
                ASSERT_EQ(dragonfly->x, x0);
                continue;
            }
            ASSERT_EQ(dragonfly->countdown, dragonfly->entryWait != 0 ? 10 : 5);
            if (dragonfly->entryWait != 0) {
                ++flights;
                plantedThisFlight = 0;
                ASSERT_EQ(lowest, 368);
                lowest = -100;
                continue;
            }
            ASSERT_EQ(std::abs(dragonfly->x - x0), 1);
            ASSERT_EQ(std::abs(dragonfly->y - y0), 1);
            ASSERT_GE(dragonfly->x, 0);
            ASSERT_LE(dragonfly->x, 624);
            ASSERT_LE(dragonfly->y, 368);
            lowest = std::max(lowest, dragonfly->y);
            ASSERT_EQ(dragonfly->currentRow, Dragonfly::rowFor(dragonfly->dx, dragonfly->dy));
        }
        EXPECT_FALSE(dragonfly->active) << "seed " << seed;
        EXPECT_EQ(field->cells.size(), 3u) << "seed " << seed;
        EXPECT_EQ(dragonfly->poisonLeft, 0);
        EXPECT_GE(flights, 3);
    }
}

TEST_F(DragonflyTest, RefusedPlantingKeepsTheToadstoolForLater)
{
    for (int cy = 240; cy < 400; cy += 16)
        for (int cx = 0; cx < 640; cx += 16) field->plant(cx, cy, Mushroom);
    const size_t full = field->cells.size();
    for (unsigned seed = 1; seed <= 5; ++seed) {
        random.seed(seed);
        flyingAt(*dragonfly, 400, 241, 1, 1);
        for (int t = 0; t < 5 * 900 && dragonfly->entryWait == 0; ++t) dragonfly->update(*field, random);
        EXPECT_EQ(field->cells.size(), full);
        EXPECT_EQ(dragonfly->poisonLeft, 3);
        EXPECT_FALSE(dragonfly->plantedThisPass);
    }
}

// The edge rule undoes a random turn into an edge; its row stays. Without a random turn the edge
// turns it back and the row follows.
TEST_F(DragonflyTest, EdgeRuleAgainstRandomTurns)
{
    const struct { int x, dx; bool randomTurn; int dxAfter, xAfter; } cases[] = {
        {0, 1, true, 1, 1},       // random turn towards the left edge, undone
        {624, -1, true, -1, 623}, // random turn towards the right edge, undone
        {0, -1, false, 1, 1},     // flying into the left edge: turned
        {624, 1, false, -1, 623}, // flying into the right edge: turned
        {300, 1, true, -1, 299},  // a random turn in the open
    };
    for (auto c : cases) {
        flyingAt(*dragonfly, c.x, 100, c.dx, 1);
        const int rowBefore = dragonfly->currentRow;
        random.seed(turningSeed(c.randomTurn));
        dragonfly->update(*field, random);
        EXPECT_EQ(dragonfly->dx, c.dxAfter) << "x " << c.x;
        EXPECT_EQ(dragonfly->x, c.xAfter) << "x " << c.x;
        EXPECT_EQ(dragonfly->y, 101);
        EXPECT_EQ(dragonfly->currentRow, Dragonfly::rowFor(c.dxAfter, 1));
        if (c.dxAfter == c.dx) {
            EXPECT_EQ(dragonfly->currentRow, rowBefore);
        }
    }
}

// Each step draws the turn (1 in 100), then the planting number (1 in 200), and draws the
// planting number also where it cannot plant: above y 240, with none left, or once this flight.
TEST_F(DragonflyTest, EveryStepDrawsTheTurnThenThePlantingNumber)
{
    const struct {
        const char* name;
        int y, poisonLeft;
        bool plantedThisPass, canPlant;
    } cases[] = {{"low in the field", 300, 3, false, true},
                 {"above y 240", 100, 3, false, false},
                 {"none left", 300, 0, false, false},
                 {"planted this flight", 300, 2, true, false}};
    for (const auto& c : cases) {
        int turns = 0, plants = 0;
        for (unsigned seed = 1; seed <= 2000; ++seed) {
            random.seed(seed);
            const bool turn = random.next() % 100 == 0;
            const bool plant = random.next() % 200 == 0;
            const int next = random.next();
            field->cells.clear();
            flyingAt(*dragonfly, 300, c.y, 1, 1);
            dragonfly->poisonLeft = c.poisonLeft;
            dragonfly->plantedThisPass = c.plantedThisPass;
            random.seed(seed);
            dragonfly->update(*field, random);
            ASSERT_EQ(dragonfly->dx, turn ? -1 : 1) << c.name << ", seed " << seed;
            ASSERT_EQ(field->cells.size(), plant && c.canPlant ? 1u : 0u) << c.name << ", seed " << seed;
            ASSERT_EQ(random.next(), next) << c.name << ", seed " << seed << ": two draws a step";
            turns += turn;
            plants += plant;
        }
        EXPECT_GT(turns, 5) << c.name;
        EXPECT_GT(plants, 3) << c.name;
    }
}

// Every edge where it turns, leaves or plants, reached from inside as well as started on.
TEST_F(DragonflyTest, EdgesReachedFromInsideAndStartedOn)
{
    const struct {
        const char* name;
        int x, y, dx, dy;
        int xAfter, yAfter, dxAfter, dyAfter;
        bool flying;  // still in this flight (not entered again)
    } cases[] = {
        {"onto the left edge", 1, 100, -1, 1, 0, 101, -1, 1, true},
        {"on the left edge", 0, 100, -1, 1, 1, 101, 1, 1, true},
        {"onto the right edge", 623, 100, 1, 1, 624, 101, 1, 1, true},
        {"on the right edge", 624, 100, 1, 1, 623, 101, -1, 1, true},
        {"onto the lowest row", 367, 367, 1, 1, 368, 368, 1, 1, true},
        {"on the lowest row", 367, 368, 1, 1, 368, 367, 1, -1, true},
        {"up onto the top line", 300, -15, 1, -1, 301, -16, 1, -1, true},
        {"up from the top line", 300, -16, 1, -1, -1, -16, 0, 1, false},
    };
    for (const auto& c : cases) {
        flyingAt(*dragonfly, c.x, c.y, c.dx, c.dy);
        random.seed(turningSeed(false));
        dragonfly->update(*field, random);
        EXPECT_EQ(dragonfly->entryWait == 0, c.flying) << c.name;
        EXPECT_EQ(dragonfly->y, c.yAfter) << c.name;
        EXPECT_EQ(dragonfly->dy, c.dyAfter) << c.name;
        if (!c.flying) continue;
        EXPECT_EQ(dragonfly->x, c.xAfter) << c.name;
        EXPECT_EQ(dragonfly->dx, c.dxAfter) << c.name;
    }
}

// Planting needs the top edge below y 240 after the step, on the way down as on the way up.
TEST_F(DragonflyTest, PlantsOnlyBelowY240)
{
    const struct { int y, dy; bool plants; } cases[] = {
        {239, 1, false}, {240, 1, true}, {241, 1, true}, {242, -1, true}, {241, -1, false}};
    const unsigned seed = plantingSeed();
    for (auto c : cases) {
        field->cells.clear();
        flyingAt(*dragonfly, 300, c.y, 1, c.dy);
        random.seed(seed);
        dragonfly->update(*field, random);
        EXPECT_EQ(dragonfly->y, c.y + c.dy);
        EXPECT_EQ(field->cells.size(), c.plants ? 1u : 0u) << "step from y " << c.y << " by " << c.dy;
        EXPECT_EQ(dragonfly->plantedThisPass, c.plants);
        EXPECT_EQ(dragonfly->poisonLeft, c.plants ? 2 : 3);
    }
}

TEST_F(DragonflyTest, DuringItsWaitItIsHiddenAndNeitherShotNorExploded)
{
    dragonfly->startWave(3, 3, random);
    const int wait = dragonfly->entryWait;
    ASSERT_GT(wait, 0);
    dragonfly->x = 300, dragonfly->y = 300;  // as if it stood in the field
    EXPECT_EQ(drawnAt(*dragonfly, 310, 310), 0);
    bulletAt(310, 310);
    EXPECT_EQ(dragonfly->shotPoints(*bullet, random), 0);
    EXPECT_TRUE(bullet->inFlight()) << "the bullet flies on";
    cloudAt(300, 300);
    EXPECT_EQ(dragonfly->explosionPoints(*field, random), 0);
    EXPECT_TRUE(dragonfly->active);
    EXPECT_EQ(dragonfly->entryWait, wait);
    EXPECT_EQ(dragonfly->x, 300) << "not entered again";
    dragonfly->entryWait = 0;
    EXPECT_EQ(drawnAt(*dragonfly, 310, 310), creatureFrameColour(dragonfly->currentRow, 0));
    EXPECT_EQ(dragonfly->shotPoints(*bullet, random), 500);
}

// The frame drawn comes from the row that faces the flight; a bounce starts the new row.
TEST_F(DragonflyTest, EachDirectionDrawsItsOwnRow)
{
    const struct { int dx, dy, row; } cases[] = {{1, 1, 1}, {-1, 1, 3}, {-1, -1, 5}, {1, -1, 7}};
    for (auto c : cases) {
        flyingAt(*dragonfly, 300, 200, c.dx, c.dy);
        random.seed(turningSeed(false));
        dragonfly->update(*field, random);
        EXPECT_EQ(drawnAt(*dragonfly, dragonfly->x + 16, dragonfly->y + 16), creatureFrameColour(c.row, 1))
            << "dx " << c.dx << " dy " << c.dy;
    }
    flyingAt(*dragonfly, 300, 368, -1, 1);
    random.seed(turningSeed(false));
    dragonfly->update(*field, random);
    EXPECT_EQ(drawnAt(*dragonfly, dragonfly->x + 16, dragonfly->y + 16), creatureFrameColour(5, 0))
        << "bounced up and left";
}

TEST_F(DragonflyTest, TurnsUpAt368)
{
    flyingAt(*dragonfly, 300, 367, 1, 1);
    random.seed(turningSeed(false));
    dragonfly->update(*field, random);
    EXPECT_EQ(dragonfly->y, 368);
    random.seed(turningSeed(false));
    dragonfly->countdown = 1;
    dragonfly->update(*field, random);
    EXPECT_EQ(dragonfly->y, 367);
    EXPECT_EQ(dragonfly->dy, -1);
    EXPECT_EQ(dragonfly->currentRow, 7);
}

TEST_F(DragonflyTest, AKillEntersAgainWithTheToadstoolsLeft)
{
    const struct { bool byShot; int poisonLeft; bool activeAfter; } cases[] = {
        {true, 2, true}, {false, 1, true}, {true, 0, false}, {false, 0, false}};
    for (auto c : cases) {
        flyingAt(*dragonfly, 200, 300, -1, 1);
        dragonfly->poisonLeft = c.poisonLeft;
        field->kabooms.clear();
        bullet->clear();
        if (c.byShot) bulletAt(210, 310);
        else cloudAt(200, 300);
        int points = c.byShot ? dragonfly->shotPoints(*bullet, random) : dragonfly->explosionPoints(*field, random);
        EXPECT_EQ(points, 500);
        EXPECT_EQ(dragonfly->killX, 200);
        EXPECT_EQ(dragonfly->killY, 300);
        EXPECT_FALSE(bullet->inFlight());
        EXPECT_EQ(dragonfly->y, -16);
        EXPECT_EQ(dragonfly->poisonLeft, c.poisonLeft);
        EXPECT_EQ(dragonfly->active, c.activeAfter);
        EXPECT_EQ(dragonfly->explosionPoints(*field, random), 0) << "waiting again: not hittable";
    }
}

TEST_F(DragonflyTest, TouchesThePlayerOnlyWhereItFlies)
{
    dragonfly->startWave(3, 3, random);  // waiting at y -16
    player->x = dragonfly->x, player->y = 368;
    EXPECT_FALSE(dragonfly->touchesPlayer(*player));
    dragonfly->entryWait = 0;
    dragonfly->y = 360;
    EXPECT_TRUE(dragonfly->touchesPlayer(*player));
    EXPECT_TRUE(player->dying());
}

TEST_F(DragonflyTest, CastAnimationUsesRowZero)
{
    dragonfly->placeInCast();
    EXPECT_EQ(drawnAt(*dragonfly, 430, 220), creatureFrameColour(0, 0));
    for (int t = 0; t < 59; ++t) dragonfly->animate();
    EXPECT_EQ(dragonfly->currentFrame, 0);
    dragonfly->animate();
    EXPECT_EQ(drawnAt(*dragonfly, 430, 220), creatureFrameColour(0, 1));
    for (int t = 0; t < 29; ++t) dragonfly->animate();
    EXPECT_EQ(dragonfly->currentFrame, 1);
    dragonfly->animate();
    EXPECT_EQ(dragonfly->currentFrame, 0);
}

} // namespace
