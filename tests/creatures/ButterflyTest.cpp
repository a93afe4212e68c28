// The butterfly: entry, the border rule and the random turns, its steps, turning mushrooms into
// rock, kills and the cast figure.
#include "creatures/Butterfly.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "field/FieldKaboom.h"
#include "field/MushroomField.h"
#include "player/Player.h"
#include "sprites/Bullet.h"
#include "tests/creatures/CreatureFixture.h"
#include "tests/support/TestSupport.h"

namespace {

class ButterflyTest : public ::testing::Test {
protected:
    ButterflyTest()
    {
        for (const char* f : {"butterfly.pcx", "player.pcx", "playerkaboom.pcx", "bullet.pcx"}) copyGameFile(f);
        writeOpaqueFieldPictures();
        fly = new Butterfly;
        field = new MushroomField;
        player = new Player;
        bullet = new Bullet;
        player->startWave();
        random.seed(7);
    }
    ~ButterflyTest() override
    {
        delete bullet;
        delete player;
        delete field;
        delete fly;
    }

    // Flying at (x, y) with the heading as its base, the next tick a step.
    void flyingAt(int x, int y, int heading)
    {
        fly->startWave(7, random);
        fly->entryWait = 0;
        fly->x = x, fly->y = y;
        fly->heading = fly->baseHeading = heading;
        fly->countdown = 1;
    }
    // Runs ticks until the next step has been taken.
    void step()
    {
        bool stepped = false;
        while (!stepped) {
            stepped = fly->entryWait == 0 && fly->countdown == 1;
            fly->update(*field, random);
        }
    }

    TempDir dir;
    GameRandom random;  // the generator every step under test draws from
    FailCatcher failures;
    Butterfly* fly;
    MushroomField* field;
    Player* player;
    Bullet* bullet;
};

TEST(ButterflyRules, TheBorderBandSendsItBackInwardsDiagonallyInTheCorners)
{
    struct Case {
        int x, y, heading;
    } cases[] = {
        {600, 10, 1},  {581, 31, 1},  {580, 31, 2},  {240, 31, 2},  {239, 31, 3},  {100, -16, 3},  {400, -16, 2},
        {600, 405, 7}, {581, 480, 7}, {580, 405, 6}, {240, 405, 6}, {239, 405, 5}, {0, 405, 5},
        {175, 79, 3},  {175, 80, 4},  {175, 356, 4}, {175, 357, 5}, {176, 200, -1},
        {609, 79, 1},  {609, 80, 0},  {609, 356, 0}, {609, 357, 7}, {608, 200, -1},
        {176, 32, -1}, {608, 404, -1}, {300, 200, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(butterflyBorderHeading(c.x, c.y), c.heading) << c.x << ", " << c.y;
}

TEST(ButterflyRules, RandomTurnsLeanBackTowardsTheBaseAndNeverGoFourAway)
{
    // Expected turn for g = 0..9, per distance k from the base (anticlockwise 1..3, clockwise 7..5).
    struct Row {
        int k;
        const char* turns;  // '-' = -1, '0', '+' = +1, for g = 0..9
    } rows[] = {{0, "----00++++"}, {1, "++000-----"}, {2, "+00-------"}, {3, "000-------"},
                {7, "--000+++++"}, {6, "-00+++++++"}, {5, "000+++++++"}};
    for (const Row& r : rows)
        for (int g = 0; g < 10; ++g) {
            int want = r.turns[g] == '-' ? -1 : r.turns[g] == '+' ? 1 : 0;
            EXPECT_EQ(butterflyTurn(r.k, g), want) << "k " << r.k << " g " << g;
            EXPECT_NE((r.k + butterflyTurn(r.k, g) + 8) % 8, 4) << "k " << r.k << " g " << g;
        }
}

TEST_F(ButterflyTest, WaveSixHasNoButterflyWaveSevenBringsItInAtTheTopNearTheMiddle)
{
    fly->startWave(6, random);
    EXPECT_FALSE(fly->active);
    fly->x = player->x, fly->y = player->y;
    EXPECT_FALSE(fly->touchesPlayer(*player));
    for (int i = 0; i < 40; ++i) {
        fly->startWave(7, random);
        EXPECT_TRUE(fly->active);
        EXPECT_GE(fly->entryWait, 1000);
        EXPECT_LE(fly->entryWait, 1999);
        EXPECT_EQ(fly->y, -16);
        EXPECT_TRUE(fly->x >= 360 && fly->x <= 424 && fly->x % 16 == 8) << fly->x;
        EXPECT_EQ(fly->heading, Butterfly::Down);
        EXPECT_EQ(fly->stepCount, 0);
    }
}

TEST_F(ButterflyTest, AfterItsWaitItStepsDownAPixelEveryFiveTicksShowingTheRowStartInTheBand)
{
    fly->startWave(7, random);
    int x = fly->x, wait = fly->entryWait;
    for (int i = 0; i < wait; ++i) fly->update(*field, random);
    EXPECT_EQ(fly->y, -16);
    for (int i = 0; i < 9; ++i) fly->update(*field, random);
    EXPECT_EQ(fly->y, -16);
    fly->update(*field, random);  // the tenth tick: the first step
    EXPECT_EQ(fly->y, -15);
    EXPECT_EQ(fly->baseHeading, Butterfly::Down);
    for (int i = 0; i < 4; ++i) fly->update(*field, random);
    EXPECT_EQ(fly->y, -15);
    fly->update(*field, random);
    EXPECT_EQ(fly->y, -14);
    EXPECT_EQ(fly->x, x);
    EXPECT_EQ(fly->frame, 0);  // every step in the band starts the row again
    while (fly->stepCount < 30) step();
    EXPECT_EQ(fly->y, 14);      // still in the band, straight down
    EXPECT_EQ(fly->x, x);
    EXPECT_EQ(fly->frame, 0);
    EXPECT_EQ(fly->heading, Butterfly::Down);
}

TEST_F(ButterflyTest, HeadingsMoveOnePixelEachWay)
{
    const int dx[8] = {-1, -1, 0, 1, 1, 1, 0, -1}, dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    for (int h = 0; h < 8; ++h) {
        flyingAt(300, 200, h);
        step();
        EXPECT_EQ(fly->x, 300 + dx[h]) << "heading " << h;
        EXPECT_EQ(fly->y, 200 + dy[h]) << "heading " << h;
    }
}

TEST_F(ButterflyTest, NoRandomTurnInTheFirstThirtyStepsThenTurnsStayWithinThreeOfTheBase)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        random.seed(seed);
        flyingAt(300, 100, Butterfly::Down);
        for (int i = 0; i < 30; ++i) step();
        ASSERT_EQ(fly->heading, Butterfly::Down) << "seed " << seed;
        ASSERT_EQ(fly->x, 300);
        ASSERT_EQ(fly->y, 130);
    }
    int turns = 0;
    for (int i = 0; i < 5000; ++i) {
        int before = fly->heading;
        step();
        int k = (fly->heading - fly->baseHeading + 8) % 8;
        ASSERT_NE(k, 4) << "step " << i;
        turns += fly->heading != before;
        ASSERT_GE(fly->x, 160);  // the border band keeps it on the field
        ASSERT_LE(fly->x, 624);
        ASSERT_GE(fly->y, 16);
        ASSERT_LE(fly->y, 420);
    }
    EXPECT_GT(turns, 100);
}

// The wait is drawn before the column.
TEST_F(ButterflyTest, EntryDrawsTheWaitBeforeTheColumn)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        random.seed(seed);
        const int wait = 1000 + random.next() % 1000;
        const int column = random.next() % 5;
        random.seed(seed);
        fly->startWave(7 + seed % 10, random);
        ASSERT_EQ(fly->entryWait, wait) << "seed " << seed;
        ASSERT_EQ(fly->x, 360 + 16 * column) << "seed " << seed;
    }
}

// The random turns begin with the 31st step after an entry: before it no number is drawn for them.
TEST_F(ButterflyTest, RandomTurnsBeginWithTheThirtyFirstStep)
{
    const struct { int stepsBefore; bool draws; } cases[] = {{0, false}, {29, false}, {30, true}, {31, true}};
    for (auto c : cases) {
        flyingAt(300, 200, Butterfly::Down);  // in the open, over no cell
        fly->stepCount = c.stepsBefore;
        random.seed(5);
        const int first = random.next();
        random.seed(5);
        step();
        EXPECT_EQ(random.next() != first, c.draws) << c.stepsBefore << " steps before";
    }
}

// Past its 30th step a turn comes on one draw in ten; a second draw g then says which way, by the
// table for a heading on its base (k = 0): g 0-3 clockwise, 4-5 straight on, 6-9 anticlockwise.
TEST_F(ButterflyTest, ATurnComesOnOneDrawInTenAndGoesTheWayTheSecondDrawSays)
{
    int turns = 0;
    for (unsigned seed = 1; seed <= 500; ++seed) {
        random.seed(seed);
        const bool turn = random.next() % 10 == 0;
        const int g = random.next() % 10;
        const int heading = !turn || (g == 4 || g == 5) ? 2 : g <= 3 ? 1 : 3;
        flyingAt(300, 200, Butterfly::Down);  // in the open, over no cell
        fly->stepCount = 40;
        random.seed(seed);
        step();
        ASSERT_EQ(fly->heading, heading) << "seed " << seed;
        ASSERT_EQ(fly->baseHeading, Butterfly::Down) << "seed " << seed;
        turns += turn;
    }
    EXPECT_GT(turns, 30);
}

// The band is entered on the step that reaches it, from inside as well as when it starts there.
TEST_F(ButterflyTest, BorderBandTurnsItOnTheStepThatReachesTheBand)
{
    const struct { int x, y, heading, after; } cases[] = {
        {300, 32, 6, 2}, {300, 33, 6, 6}, {176, 200, 0, 4}, {177, 200, 0, 0},
        {300, 404, 2, 6}, {300, 403, 2, 2}, {608, 200, 4, 0}, {607, 200, 4, 4}};
    for (auto c : cases) {
        flyingAt(c.x, c.y, c.heading);
        step();
        EXPECT_EQ(fly->heading, c.after) << "from " << c.x << ", " << c.y << " heading " << c.heading;
        EXPECT_EQ(fly->baseHeading, c.after) << "from " << c.x << ", " << c.y << " heading " << c.heading;
    }
}

// Over a plain mushroom every step draws one number, and only a draw of 0 in 100 makes rock.
TEST_F(ButterflyTest, AMushroomUnderItTurnsToRockOnOneDrawInAHundred)
{
    int rocks = 0;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        random.seed(seed);
        const bool rock = random.next() % 100 == 0;
        const int next = random.next();
        field->cells.clear();
        ASSERT_TRUE(field->plant(320, 208, Mushroom));
        flyingAt(300, 200, Butterfly::Down);
        random.seed(seed);
        step();
        ASSERT_EQ(field->cells[0].kind, rock ? GraniteRock : Mushroom) << "seed " << seed;
        ASSERT_EQ(random.next(), next) << "seed " << seed << ": one draw a step";
        rocks += rock;
    }
    EXPECT_GT(rocks, 5);
}

TEST_F(ButterflyTest, OnlyTheFirstOverlappedCellTurnsToRockAndOnlyWhenItIsAPlainMushroom)
{
    struct Case {
        const char* name;
        int first;  // kind planted first, under the butterfly's middle
        int firstAfter, secondAfter;
    } cases[] = {{"plain mushroom first", Mushroom, GraniteRock, Mushroom},
                 {"red toadstool first", RedToadstool, RedToadstool, Mushroom},
                 {"purple toadstool first", PurpleToadstool, PurpleToadstool, Mushroom},
                 {"rock first", GraniteRock, GraniteRock, Mushroom}};
    for (const Case& c : cases) {
        field->cells.clear();
        ASSERT_TRUE(field->plant(320, 208, c.first));
        ASSERT_TRUE(field->plant(304, 208, Mushroom));  // overlapped too, planted later
        random.seed(3);
        for (int i = 0; i < 3000; ++i) {
            flyingAt(300, 200, Butterfly::Down);
            step();
        }
        EXPECT_EQ(field->cells[0].kind, c.firstAfter) << c.name;
        EXPECT_EQ(field->cells[1].kind, c.secondAfter) << c.name;
    }
}

TEST_F(ButterflyTest, NoRandomNumberIsDrawnOverACellThatIsNotAPlainMushroom)
{
    for (int kind : {0, int(RedToadstool), int(GraniteRock)}) {
        field->cells.clear();
        if (kind) {
            ASSERT_TRUE(field->plant(320, 208, kind));
        }
        flyingAt(300, 200, Butterfly::Down);  // inside the field, no random turns yet
        random.seed(11);
        int first = random.next();
        random.seed(11);
        step();
        EXPECT_EQ(random.next(), first) << "kind " << kind;
    }
}

TEST_F(ButterflyTest, ShotOrExplodedItScores500AndEntersAgainAfterANewWait)
{
    for (bool byExplosion : {false, true}) {
        flyingAt(300, 200, 4);
        int points = 0;
        if (byExplosion) {
            field->kabooms.push_back(FieldKaboom::start(PoisonKaboom, 290, 190));
            points = fly->explosionPoints(*field, random);
            field->kabooms.clear();
        } else {
            bullet->fire(314, 300);
            bullet->y = 210;
            points = fly->shotPoints(*bullet, random);
            EXPECT_FALSE(bullet->inFlight());
        }
        EXPECT_EQ(points, 500) << byExplosion;
        EXPECT_EQ(fly->killX, 300);
        EXPECT_EQ(fly->killY, 200);
        EXPECT_TRUE(fly->active);
        EXPECT_GE(fly->entryWait, 1000);
        EXPECT_EQ(fly->y, -16);
        EXPECT_EQ(fly->heading, Butterfly::Down);
        EXPECT_EQ(fly->baseHeading, Butterfly::Down);
    }
}

TEST_F(ButterflyTest, WaitingItIsNotDrawnCannotBeShotAndCannotReachThePlayer)
{
    BITMAP* bmp = create_bitmap(640, 480);
    fly->startWave(7, random);
    int wx = fly->x;
    fly->x = 300, fly->y = 200;
    bullet->fire(314, 300);
    bullet->y = 210;
    EXPECT_EQ(fly->shotPoints(*bullet, random), 0);
    EXPECT_TRUE(bullet->inFlight());
    field->kabooms.push_back(FieldKaboom::start(PoisonKaboom, 290, 190));
    EXPECT_EQ(fly->explosionPoints(*field, random), 0);
    clear_to_color(bmp, makecol(255, 0, 255));
    fly->draw(bmp);
    EXPECT_EQ(opaquePixels(bmp), 0);
    fly->x = wx, fly->y = -16;
    EXPECT_FALSE(fly->touchesPlayer(*player));
    fly->entryWait = 0;
    fly->x = player->x - 4, fly->y = player->y - 12;
    EXPECT_TRUE(fly->touchesPlayer(*player));
    destroy_bitmap(bmp);
}

// With a sheet coloured per row and frame: each heading shows its own row, a step its next frame,
// and a turn by the border band the first frame of the new row.
TEST_F(ButterflyTest, EachHeadingDrawsTheRowThatFacesThatWay)
{
    writeSheet("butterfly.pcx", 32, 32, 8, 8);
    delete fly;
    fly = new Butterfly;
    BITMAP* bmp = create_bitmap(640, 480);
    auto drawnColour = [&] {
        clear_to_color(bmp, 0);
        fly->draw(bmp);
        return getpixel(bmp, fly->x + 16, fly->y + 16);
    };
    for (int h = 0; h < 8; ++h) {
        flyingAt(300, 200, h);
        EXPECT_EQ(drawnColour(), creatureFrameColour(h, 0)) << "heading " << h;
        step();
        EXPECT_EQ(drawnColour(), creatureFrameColour(h, 1)) << "heading " << h << " after a step";
    }
    flyingAt(300, 32, 6);
    step();  // up into the top band: sent down
    EXPECT_EQ(drawnColour(), creatureFrameColour(2, 0));
    destroy_bitmap(bmp);
}

TEST_F(ButterflyTest, CastFigureFlapsAfterSixtyTicksThenEveryTwenty)
{
    fly->placeInCast();
    EXPECT_EQ(fly->heading, Butterfly::CastRow);
    EXPECT_EQ(fly->x, 455);
    EXPECT_EQ(fly->y, 300);
    for (int i = 0; i < 59; ++i) fly->animate();
    EXPECT_EQ(fly->frame, 0);
    fly->animate();
    EXPECT_EQ(fly->frame, 1);
    for (int i = 0; i < 19; ++i) fly->animate();
    EXPECT_EQ(fly->frame, 1);
    fly->animate();
    EXPECT_EQ(fly->frame, 2);
}

} // namespace
