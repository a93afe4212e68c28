// The butterfly: entry, the border rule and the random turns, its steps, turning mushrooms into
// rock, kills and the cast figure.
#include "creatures/Butterfly.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "field/FieldKaboom.h"
#include "field/MushroomField.h"
#include "player/BulletList.h"
#include "player/Player.h"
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
        bullets = new BulletList;
        player->startWave();
        std::srand(7);
    }
    ~ButterflyTest() override
    {
        delete bullets;
        delete player;
        delete field;
        delete fly;
    }

    // Flying at (x, y) with the heading as its base, the next tick a step.
    void flyingAt(int x, int y, int heading)
    {
        fly->startWave(7);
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
            fly->update(*field);
        }
    }

    TempDir dir;
    FailCatcher failures;
    Butterfly* fly;
    MushroomField* field;
    Player* player;
    BulletList* bullets;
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
    fly->startWave(6);
    EXPECT_FALSE(fly->active);
    fly->x = player->x, fly->y = player->y;
    EXPECT_FALSE(fly->touchesPlayer(*player));
    for (int i = 0; i < 40; ++i) {
        fly->startWave(7);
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
    fly->startWave(7);
    int x = fly->x, wait = fly->entryWait;
    for (int i = 0; i < wait; ++i) fly->update(*field);
    EXPECT_EQ(fly->y, -16);
    for (int i = 0; i < 9; ++i) fly->update(*field);
    EXPECT_EQ(fly->y, -16);
    fly->update(*field);  // the tenth tick: the first step
    EXPECT_EQ(fly->y, -15);
    EXPECT_EQ(fly->baseHeading, Butterfly::Down);
    for (int i = 0; i < 4; ++i) fly->update(*field);
    EXPECT_EQ(fly->y, -15);
    fly->update(*field);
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
        std::srand(seed);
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
        std::srand(3);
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
        std::srand(11);
        int first = std::rand();
        std::srand(11);
        step();
        EXPECT_EQ(std::rand(), first) << "kind " << kind;
    }
}

TEST_F(ButterflyTest, ShotOrExplodedItScores500AndEntersAgainAfterANewWait)
{
    for (bool byExplosion : {false, true}) {
        flyingAt(300, 200, 4);
        int points = 0;
        if (byExplosion) {
            field->kabooms.push_back(FieldKaboom::start(PoisonKaboom, 290, 190));
            points = fly->explosionPoints(*field);
            field->kabooms.clear();
        } else {
            bullets->fire(314, 300);
            bullets->y = 210;
            points = fly->shotPoints(*bullets);
            EXPECT_FALSE(bullets->inFlight());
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
    fly->startWave(7);
    int wx = fly->x;
    fly->x = 300, fly->y = 200;
    bullets->fire(314, 300);
    bullets->y = 210;
    EXPECT_EQ(fly->shotPoints(*bullets), 0);
    EXPECT_TRUE(bullets->inFlight());
    field->kabooms.push_back(FieldKaboom::start(PoisonKaboom, 290, 190));
    EXPECT_EQ(fly->explosionPoints(*field), 0);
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

TEST_F(ButterflyTest, EveryHeadingHasItsOwnDrawnRow)
{
    BITMAP* bmp = create_bitmap(640, 480);
    BITMAP* first = create_bitmap(32, 32);
    for (int h = 0; h < 8; ++h) {
        flyingAt(300, 200, h);
        clear_to_color(bmp, makecol(255, 0, 255));
        fly->draw(bmp);
        EXPECT_GT(opaquePixels(bmp), 150) << "heading " << h;
        if (h == 0) blit(bmp, first, 300, 200, 0, 0, 32, 32);
        int same = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) same += getpixel(first, x, y) == getpixel(bmp, 300 + x, 200 + y);
        if (h != 0) {
            EXPECT_LT(same, 32 * 32 - 50) << "heading " << h << " looks like heading 0";
        }
    }
    destroy_bitmap(first);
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
