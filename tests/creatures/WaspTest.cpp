// The wasp: its loop path, entries and waits, level flight and the one loop per flight, kills,
// and when it buzzes, normal or slowed (the wave's sound plays it: no sound library here).
#include "creatures/Wasp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "field/FieldKaboom.h"
#include "field/MushroomField.h"
#include "player/Player.h"
#include "sprites/Bullet.h"
#include "tests/creatures/CreatureFixture.h"
#include "tests/support/TestSupport.h"

namespace {

class WaspTest : public ::testing::Test {
protected:
    WaspTest()
    {
        for (const char* f : {"wasp.pcx", "player.pcx", "playerkaboom.pcx", "bullet.pcx"}) copyGameFile(f);
        writeOpaqueFieldPictures();
        wasp = new Wasp;
        field = new MushroomField;
        player = new Player;
        bullet = new Bullet;
        player->startWave();
        random.seed(1);
    }
    ~WaspTest() override
    {
        delete bullet;
        delete player;
        delete field;
        delete wasp;
    }

    // Longer than the longest wait (10999 ticks) and a whole flight: a wasp that has not done what
    // is waited for by then never will, and the test ends with what it saw last.
    static constexpr long Deadline = 100000;
    void giveUp(const char* waitingFor) const
    {
        throw std::runtime_error(std::string("no ") + waitingFor + " in " + std::to_string(Deadline) + " ticks: active " +
                                 std::to_string(wasp->active) + ", wait " + std::to_string(wasp->entryWait) + ", at (" +
                                 std::to_string(wasp->x) + ", " + std::to_string(wasp->y) + ")");
    }
    // Creature ticks until the wait is over.
    void waitOut()
    {
        for (long t = 0; wasp->entryWait > 0; ++t) {
            if (t == Deadline) giveUp("end of the wait");
            wasp->update(playerX, playerY);
        }
    }
    // Enters the wave and runs to the end of the wait: the next update chooses the height.
    void enterAndWait(int wave = 9)
    {
        wasp->startWave(wave, random);
        waitOut();
    }
    // Runs creature ticks until the next step has been taken.
    void step()
    {
        bool stepped = false;
        for (long t = 0; !stepped; ++t) {
            if (t == Deadline) giveUp("step");
            stepped = wasp->y != -1 && wasp->countdown == 1;
            wasp->update(playerX, playerY);
        }
    }
    void steps(int n)
    {
        for (int i = 0; i < n; ++i) step();
    }
    using Buzz = Wasp::Buzz;

    TempDir dir;
    GameRandom random;  // the generator every step under test draws from
    FailCatcher failures;
    Wasp* wasp;
    MushroomField* field;
    Player* player;
    Bullet* bullet;
    int playerX = 300;
    int playerY = 420;
};

TEST_F(WaspTest, LoopPathUsesTheLibrarysCosineTableClockwiseFromTheBottom)
{
    const auto& path = wasp->loopPath();
    ASSERT_EQ(path.size(), 256u);
    struct Point {
        int i, dx, dy;
    } points[] = {{0, 0, 100}, {23, -54, 84}, {32, -71, 71}, {64, -100, 0}, {128, 0, -100}, {192, 100, 0}, {255, 2, 100}};
    for (const Point& p : points) {
        EXPECT_EQ(path[p.i].dx, p.dx) << "point " << p.i;
        EXPECT_EQ(path[p.i].dy, p.dy) << "point " << p.i;
    }
    int offByOne = 0;
    for (int i = 0; i < 256; ++i) {
        double a = 2 * M_PI * i / 256;
        int exactX = static_cast<int>(std::floor(-100 * std::sin(a) + 0.5));
        int exactY = static_cast<int>(std::floor(100 * std::cos(a) + 0.5));
        ASSERT_LE(std::abs(path[i].dx - exactX) + std::abs(path[i].dy - exactY), 1) << "point " << i;
        offByOne += path[i].dx != exactX || path[i].dy != exactY;
    }
    EXPECT_EQ(offByOne, 8);
}

TEST_F(WaspTest, LoopFramesTurnARowEveryThirtyTwoPointsStartingSixteenEarly)
{
    struct Point {
        int i, row, frame;
    } points[] = {{0, 2, 0},   {15, 2, 7},  {16, 3, 0},  {47, 3, 7},  {48, 4, 0},  {111, 5, 7}, {112, 6, 0},
                  {175, 7, 7}, {176, 0, 0}, {207, 0, 7}, {208, 1, 0}, {239, 1, 7}, {240, 2, 0}, {255, 2, 0}};
    for (const Point& p : points) {
        EXPECT_EQ(wasp->loopPath()[p.i].row, p.row) << "point " << p.i;
        EXPECT_EQ(wasp->loopPath()[p.i].frame, p.frame) << "point " << p.i;
    }
}

TEST_F(WaspTest, WaveEightHasNoWaspWaveNineHasOne)
{
    BITMAP* bmp = create_bitmap(640, 480);
    wasp->startWave(8, random);
    for (int i = 0; i < 200; ++i) wasp->update(playerX, playerY);
    EXPECT_FALSE(wasp->active);
    EXPECT_EQ(wasp->buzz(), Buzz::None);
    wasp->x = player->x - 12, wasp->y = player->y - 16;  // even on top of everything it is not there
    clear_to_color(bmp, makecol(255, 0, 255));
    wasp->draw(bmp);
    EXPECT_EQ(opaquePixels(bmp), 0);
    bullet->fire(wasp->x + 22, wasp->y + 100);
    bullet->y = wasp->y + 20;
    EXPECT_EQ(wasp->shotPoints(*bullet, random), 0);
    EXPECT_FALSE(wasp->touchesPlayer(*player));
    wasp->startWave(9, random);
    EXPECT_TRUE(wasp->active);
    EXPECT_EQ(wasp->x, 752);
    EXPECT_EQ(wasp->y, -1);
    destroy_bitmap(bmp);
}

// The wait grows with the entries: e = entries + wave - 8, at most 4; wait = rand % 10^e + 10^(e-1).
TEST_F(WaspTest, EntryWaitsGrowWithEntriesAndStayLongInLaterGames)
{
    struct Entry {
        int low, high;
    } entries[] = {{1, 10}, {10, 109}, {100, 1099}, {1000, 10999}, {1000, 10999}, {1000, 10999}};
    int n = 0;
    for (const Entry& e : entries) {
        wasp->startWave(9, random);
        EXPECT_EQ(wasp->entries, n++);
        EXPECT_GE(wasp->entryWait, e.low) << "entry " << n;
        EXPECT_LE(wasp->entryWait, e.high) << "entry " << n;
    }
    Wasp fresh;
    fresh.startWave(12, random);  // a first entry in a late wave already waits long
    EXPECT_GE(fresh.entryWait, 1000);
    wasp->startWave(8, random);   // a new game: the entries are kept
    wasp->startWave(9, random);
    EXPECT_GE(wasp->entryWait, 1000);
}

TEST_F(WaspTest, FlightHeightIsThePlayersButNeverBelow440)
{
    for (int py : {380, 440, 441, 460}) {
        playerY = py;
        enterAndWait();
        wasp->update(playerX, playerY);
        EXPECT_EQ(wasp->y, std::min(py, 440)) << "player at " << py;
        playerY = 100;  // later moves of the player do not change it
        steps(3);
        EXPECT_EQ(wasp->y, std::min(py, 440)) << "player at " << py;
    }
}

TEST_F(WaspTest, FliesLevelTwoPixelsPerEightTicksUntilLeftOfThePlayer)
{
    playerX = 600;
    enterAndWait();
    wasp->update(playerX, playerY);  // height chosen, countdown 10 running
    for (int i = 0; i < 8; ++i) wasp->update(playerX, playerY);
    EXPECT_EQ(wasp->x, 752);
    wasp->update(playerX, playerY);  // the tenth tick: the first step
    EXPECT_EQ(wasp->x, 750);
    for (int i = 0; i < 7; ++i) wasp->update(playerX, playerY);
    EXPECT_EQ(wasp->x, 750);
    wasp->update(playerX, playerY);
    EXPECT_EQ(wasp->x, 748);
    EXPECT_EQ(wasp->row, Wasp::LevelRow);
    EXPECT_EQ(wasp->frame, 2);
    while (!wasp->looping) step();
    EXPECT_EQ(wasp->loopOriginX, 598);  // the first step that began with x < 600
    EXPECT_EQ(wasp->loopOriginY, wasp->y - 100);
    EXPECT_EQ(wasp->x, 598);            // point 0 leaves it where it was
}

TEST_F(WaspTest, LoopsOnceRoundItsCentreAndPlayerMovesChangeNothing)
{
    playerX = 500;
    playerY = 400;
    enterAndWait();
    while (!wasp->looping) step();
    int ox = wasp->loopOriginX, oy = wasp->loopOriginY;
    int minY = wasp->y, minX = wasp->x, maxX = wasp->x;
    for (int i = 1; i < 256; ++i) {
        playerX = (i * 37) % 640;  // the player runs about during the loop
        step();
        minY = std::min(minY, wasp->y), minX = std::min(minX, wasp->x), maxX = std::max(maxX, wasp->x);
        ASSERT_EQ(wasp->x, ox + wasp->loopPath()[i].dx) << "point " << i;
        ASSERT_EQ(wasp->y, oy + wasp->loopPath()[i].dy) << "point " << i;
    }
    EXPECT_FALSE(wasp->looping);
    EXPECT_EQ(minY, 400 - 200);
    EXPECT_EQ(minX, ox - 100);
    EXPECT_EQ(maxX, ox + 100);
    EXPECT_EQ(wasp->x, ox + 2);
    playerX = 639;  // ahead of it again: no second loop in this flight
    steps(5);
    EXPECT_FALSE(wasp->looping);
    EXPECT_EQ(wasp->x, ox + 2 - 10);
    EXPECT_EQ(wasp->y, 400);
}

TEST_F(WaspTest, LeavingOnTheLeftEndsTheFlightAndTheBuzzForTheWave)
{
    playerX = 0;  // never right of it: no loop
    enterAndWait();
    wasp->update(playerX, playerY);
    EXPECT_EQ(wasp->buzz(), Buzz::Normal);
    while (wasp->active) step();
    EXPECT_LT(wasp->x, -32);
    EXPECT_GE(wasp->x, -34);
    EXPECT_EQ(wasp->buzz(), Buzz::None);
    for (int i = 0; i < 20000; ++i) wasp->update(playerX, playerY);
    EXPECT_FALSE(wasp->active);
    EXPECT_EQ(wasp->buzz(), Buzz::None);
}

TEST_F(WaspTest, ShotOrExplodedItScores500StopsTheBuzzAndEntersAgain)
{
    for (bool byExplosion : {false, true}) {
        enterAndWait();
        steps(40);
        ASSERT_EQ(wasp->buzz(), Buzz::Normal);
        int x = wasp->x, y = wasp->y, entries = wasp->entries;
        int points = 0;
        if (byExplosion) {
            field->kabooms.push_back(FieldKaboom::start(PoisonKaboom, x + 4, y + 4));
            points = wasp->explosionPoints(*field, random);
            field->kabooms.clear();
        } else {
            bullet->fire(x + 22, y + 100);
            bullet->y = y + 20;
            points = wasp->shotPoints(*bullet, random);
            EXPECT_FALSE(bullet->inFlight());
        }
        EXPECT_EQ(points, 500) << byExplosion;
        EXPECT_EQ(wasp->killX, x);
        EXPECT_EQ(wasp->killY, y);
        EXPECT_EQ(wasp->buzz(), Buzz::None) << "silent until its next height is chosen";
        EXPECT_EQ(wasp->entries, entries + 1);
        EXPECT_EQ(wasp->y, -1);
        EXPECT_EQ(wasp->x, 752);
        EXPECT_TRUE(wasp->active);
        for (long t = 0; wasp->entryWait > 0; ++t) {
            if (t == Deadline) giveUp("end of the wait");
            wasp->update(playerX, playerY);
            ASSERT_EQ(wasp->buzz(), Buzz::None);
        }
        wasp->update(playerX, playerY);
        EXPECT_EQ(wasp->buzz(), Buzz::Normal);
    }
}

TEST_F(WaspTest, DuringTheWaitItCannotBeShotAndTouchesNoOne)
{
    wasp->startWave(12, random);  // a long wait
    ASSERT_GT(wasp->entryWait, 100);
    wasp->x = player->x - 12, wasp->y = player->y - 120;  // even placed right over the bullet
    bullet->fire(wasp->x + 22, wasp->y + 100);
    bullet->y = wasp->y + 20;
    EXPECT_EQ(wasp->shotPoints(*bullet, random), 0);
    EXPECT_TRUE(bullet->inFlight());
    wasp->x = 752, wasp->y = -1;  // where it really waits
    EXPECT_FALSE(wasp->touchesPlayer(*player));
    wasp->entryWait = 0;
    wasp->x = player->x - 12, wasp->y = player->y - 16;  // flying into the player
    EXPECT_TRUE(wasp->touchesPlayer(*player));
}

TEST_F(WaspTest, TheBuzzStartsWithTheHeightAndFollowsTheSlowMotionAtOnce)
{
    enterAndWait();
    wasp->slowMotionChanged(true);  // before the flight: only chooses how it will sound
    EXPECT_EQ(wasp->buzz(), Buzz::None);
    wasp->update(playerX, playerY);  // the height is chosen: it buzzes
    EXPECT_EQ(wasp->buzz(), Buzz::Slow);
    wasp->slowMotionChanged(false);
    EXPECT_EQ(wasp->buzz(), Buzz::Normal);
    wasp->slowMotionChanged(true);
    EXPECT_EQ(wasp->buzz(), Buzz::Slow);
    wasp->leaveWave();
    EXPECT_EQ(wasp->buzz(), Buzz::None) << "the wave is over";
}

// An attempt may end while the slug's slow motion runs (a death, a won or quit wave): the wasp of
// the restarted wave, the next wave or the next game buzzes normally from its first sound.
TEST_F(WaspTest, EveryWaveStartsWithTheNormalBuzzWhateverTheLastEndedWith)
{
    const struct {
        const char* name;
        int endedIn, nextWave;
        bool buzzing;  // the buzz was sounding when the attempt ended
    } cases[] = {{"restarted wave", 9, 9, true},     {"next wave", 9, 10, true},
                 {"next game", 12, 1, true},         {"slowed during the wait", 9, 9, false},
                 {"quiet wave before", 8, 9, false}};
    for (const auto& c : cases) {
        wasp->startWave(c.endedIn, random);
        if (c.buzzing) {
            enterAndWait(c.endedIn);
            wasp->update(playerX, playerY);
        }
        wasp->slowMotionChanged(true);
        wasp->leaveWave();  // the attempt ends
        for (int wave = c.nextWave; wave < 9; ++wave) wasp->startWave(wave, random);
        enterAndWait(std::max(c.nextWave, 9));
        wasp->update(playerX, playerY);
        EXPECT_EQ(wasp->buzz(), Buzz::Normal) << c.name;
    }
}

TEST_F(WaspTest, CastFigureFacesRightAndBeatsItsWingsEverySixtyTicksSilently)
{
    wasp->placeInCast();
    EXPECT_EQ(wasp->row, Wasp::CastRow);
    EXPECT_EQ(wasp->frame, 0);
    EXPECT_EQ(wasp->x, 156);
    EXPECT_EQ(wasp->y, 284);
    for (int i = 0; i < 59; ++i) wasp->animate();
    EXPECT_EQ(wasp->frame, 0);
    wasp->animate();
    EXPECT_EQ(wasp->frame, 1);
    for (int i = 0; i < 60 * 7; ++i) wasp->animate();
    EXPECT_EQ(wasp->frame, 0);
    EXPECT_EQ(wasp->row, Wasp::CastRow);
    EXPECT_EQ(wasp->buzz(), Buzz::None);
}

// With a sheet coloured per row and frame: the level flight shows row 2 frame after frame, and
// every point of the loop the frame of its row and place given by the loop's table.
TEST_F(WaspTest, TheLoopDrawsTheFrameOfEachPointFromItsRow)
{
    writeSheet("wasp.pcx", 48, 48, 8, 8);
    delete wasp;
    wasp = new Wasp;
    BITMAP* bmp = create_bitmap(640, 480);
    auto drawnColour = [&] {
        clear_to_color(bmp, 0);
        wasp->draw(bmp);
        return getpixel(bmp, wasp->x + 24, wasp->y + 24);
    };
    playerX = 320;  // the whole loop on the screen
    enterAndWait();
    wasp->update(playerX, playerY);
    wasp->x = 500;  // on the screen, still right of the player
    EXPECT_EQ(drawnColour(), creatureFrameColour(2, 0));
    for (int i = 1; i <= 9; ++i) {
        step();
        ASSERT_FALSE(wasp->looping);
        EXPECT_EQ(drawnColour(), creatureFrameColour(2, i % 8)) << "level step " << i;
    }
    // Points first..last show the row, from the frame the point's place in the span gives.
    const struct { int first, last, row; bool stillFrame; } spans[] = {
        {0, 15, 2, false},    {16, 47, 3, false},   {48, 79, 4, false},   {80, 111, 5, false},
        {112, 143, 6, false}, {144, 175, 7, false}, {176, 207, 0, false}, {208, 239, 1, false},
        {240, 255, 2, true}};
    while (!wasp->looping) step();
    int point = 0;
    for (const auto& span : spans)
        for (; point <= span.last; ++point) {
            if (point > 0) step();
            const int frame = span.stillFrame ? 0 : (point - span.first) % 8;
            ASSERT_EQ(drawnColour(), creatureFrameColour(span.row, frame)) << "loop point " << point;
        }
    EXPECT_FALSE(wasp->looping);
    destroy_bitmap(bmp);
}

} // namespace
