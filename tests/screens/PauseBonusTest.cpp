// Pause screen input and cross-fade; bonus screen arithmetic, counting and presses.
#include <gtest/gtest.h>

#include "gameplay/BonusScreen.h"
#include "gameplay/GameState.h"
#include "gameplay/PauseScreen.h"
#include "savedata/SettingsFile.h"
#include "tests/support/FontFixture.h"

namespace {

// Escape that was already held when the pause began counts only after it has been seen released.
// Fire resumes, and a fresh escape quits even when fire is also down.
TEST(PauseScreen, InputRules)
{
    struct Case {
        const char* name;
        bool escHeldAtStart;
        bool fire, escape;
        GameState expected;
    } cases[] = {
        {"nothing", true, false, false, Paused},
        {"escape still held from the wave", true, false, true, Paused},
        {"fire resumes", true, true, false, Playing},
        {"fresh escape quits", false, false, true, Menu},
        {"quit wins over fire", false, true, true, Menu},
    };
    // Each case builds its own screen, so no escape state carries from one case to the next.
    for (const Case& c : cases) EXPECT_EQ(PauseScreen(c.escHeldAtStart, 128).input(c.fire, c.escape), c.expected) << c.name;

    PauseScreen pause(true, 128);
    EXPECT_EQ(pause.input(false, true), Paused);
    EXPECT_EQ(pause.input(false, false), Paused);  // released
    EXPECT_EQ(pause.input(false, true), Menu);     // pressed again
}

// The first nine ticks leave the level at 0 and the tenth makes it 1. After that the level rises
// one step every three ticks: 10 + 3 * 127 ticks reach 128, the value given to the constructor
// here, and later ticks keep it there.
TEST(PauseScreen, CrossFadeOneUnitPer3MsAfter10)
{
    PauseScreen pause(true, 128);
    for (int i = 0; i < 9; ++i) pause.fadeInTick();
    EXPECT_EQ(pause.level(), 0);
    pause.fadeInTick();
    EXPECT_EQ(pause.level(), 1);
    for (int i = 0; i < 3 * 127; ++i) pause.fadeInTick();
    EXPECT_EQ(pause.level(), 128);
    for (int i = 0; i < 100; ++i) pause.fadeInTick();
    EXPECT_EQ(pause.level(), 128);
}

TEST(PauseScreen, FadeBackStartsFromTheLevelReached)
{
    PauseScreen pause(true, 128);
    for (int i = 0; i < 100; ++i) pause.fadeInTick();
    // 100 ticks: the first 10 give level 1, and the other 90 give 30 more steps at three ticks
    // each, so 31.
    ASSERT_EQ(pause.level(), 31);  // 1 after 10 ticks, then one per 3
    int ticks = 0;
    while (pause.fadeBackTick()) ++ticks;
    EXPECT_EQ(pause.level(), 0);
    // The bounds allow one step of the 31 to be shorter than three ticks.
    EXPECT_LE(ticks, 3 * 31);
    EXPECT_GE(ticks, 3 * 30);
}

TEST(PauseScreen, NoCrossFadeAtMusicVolumeZero)
{
    PauseScreen pause(true, 0);
    for (int i = 0; i < 1000; ++i) pause.fadeInTick();
    EXPECT_EQ(pause.level(), 0);
    // With nothing faded in there is nothing to fade back, so the first call already returns
    // false.
    EXPECT_FALSE(pause.fadeBackTick());
}

TEST(PauseScreen, PictureDimsTheFrameThroughACheckerboardUnderTheTexts)
{
    FontFixture fonts;
    BITMAP* frame = create_bitmap(640, 480);
    clear_to_color(frame, makecol(90, 160, 40));
    BITMAP* picture = PauseScreen::makePicture(frame, *fonts.text);
    // Above row 190 the picture is a checkerboard: cells with even x + y are black and the others
    // keep the frame's colour.
    for (int y = 0; y < 190; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(getpixel(picture, x, y), (x + y) % 2 == 0 ? 0 : makecol(90, 160, 40)) << x << "," << y;
    int bright = 0;
    for (int y = 200; y < 290; ++y)
        for (int x = 200; x < 440; ++x) bright += getr(getpixel(picture, x, y)) > 180;
    EXPECT_GT(bright, 100);  // "Paused" and the two lines under it
    destroy_bitmap(picture);
    destroy_bitmap(frame);
}

struct BonusCase {
    const char* name;
    int wave, shots, hits;
    bool green, heads;
    int accuracy, greenBonus, headsBonus, accuracyBonus;
};

// Accuracy is hits * 100 / shots in integers, capped at 100, and it is 100 when no shot was fired:
// 30 of 40 gives 75, 12 of 10 gives 100, and 1 of 21 gives 4. The green-zone and heads-only
// bonuses scale with the wave, 1000 at wave 2 and 2000 or 4000 at wave 4.
TEST(BonusScreen, Arithmetic)
{
    const BonusCase cases[] = {
        {"wave 3, no flags, 30 of 40", 3, 40, 30, false, false, 75, 0, 0, 1500},
        {"more hits than shots", 1, 10, 12, false, false, 100, 0, 0, 5000},
        {"wave 4 with both flags", 4, 20, 20, true, true, 100, 2000, 4000, 5000},
        {"no shot fired", 2, 0, 0, true, false, 100, 1000, 0, 5000},
        {"one hit in 21 shots", 1, 21, 1, false, false, 4, 0, 0, 0},
    };
    GameProgress progress;
    // One progress is reused, and every field the screen reads is set again for each case.
    for (const BonusCase& c : cases) {
        progress.wave = c.wave;
        progress.shots = c.shots;
        progress.hits = c.hits;
        progress.greenZoneBonus = c.green;
        progress.headsOnlyBonus = c.heads;
        BonusScreen b(progress);
        EXPECT_EQ(b.accuracy, c.accuracy) << c.name;
        EXPECT_EQ(b.greenBonus, c.greenBonus) << c.name;
        EXPECT_EQ(b.headsBonus, c.headsBonus) << c.name;
        EXPECT_EQ(b.accuracyBonus, c.accuracyBonus) << c.name;
    }
}

class BonusCounting : public ::testing::Test {
protected:
    GameProgress progress;
    GameCues cues;
    void ticks(BonusScreen& b, int n)
    {
        // Every tick shares the fixture's progress and cues, so payments land in progress.score
        // and cues keeps a count of the sounds asked for.
        for (int i = 0; i < n; ++i) b.tick(progress, cues);
    }
};

// The 1500 accuracy bonus is paid as 15 payments of 100. Nothing is paid for 999 ticks, the first
// payment comes on tick 1000, and the rest come one every 50 ticks: 1000 + 1500 = 2500.
TEST_F(BonusCounting, AccuracyCountedIn15StepsAfterOneSecond)
{
    progress.wave = 3, progress.shots = 40, progress.hits = 30, progress.greenZoneBonus = progress.headsOnlyBonus = false;
    progress.score = 1000;
    BonusScreen b(progress);
    ticks(b, 999);
    EXPECT_EQ(progress.score, 1000);
    ticks(b, 1);
    EXPECT_EQ(progress.score, 1100);
    ticks(b, 14 * 50);
    EXPECT_EQ(progress.score, 2500);
    EXPECT_FALSE(b.anyLeft());
    EXPECT_EQ(cues.count, 15);  // a ding asked for with every payment
    EXPECT_EQ(cues.effects[14], GameCues::Ding);
}

// The 2000 green bonus takes 20 payments: tick 1000, then 19 more 50 ticks apart. Heads payments
// start only after 2000 more ticks, the 1999-tick check proving the wait, and the final total
// covers the remaining 39 heads payments, another 2000-tick wait and the 50 accuracy payments.
TEST_F(BonusCounting, TwoSecondPauseAfterTheGreenZoneBonus)
{
    progress.wave = 4, progress.shots = 10, progress.hits = 10, progress.greenZoneBonus = progress.headsOnlyBonus = true;
    progress.score = 0;
    BonusScreen b(progress);
    ticks(b, 1000 + 19 * 50);
    EXPECT_EQ(b.greenBonus, 0);
    EXPECT_EQ(progress.score, 2000);
    ticks(b, 1999);
    EXPECT_EQ(b.headsBonus, 4000);
    ticks(b, 1);
    EXPECT_EQ(b.headsBonus, 3900);
    ticks(b, 39 * 50 + 2000 + 49 * 50);
    EXPECT_EQ(progress.score, 2000 + 4000 + 5000);
}

// input returns true while the screen stays. Fire held from the wave pays nothing, a fresh press
// pays everything left at once, the same press held does nothing more, and the next fresh press
// returns false.
TEST_F(BonusCounting, HeldFireWaitsThenAPressAddsTheRestAndTheNextLeaves)
{
    progress.wave = 2, progress.shots = 5, progress.hits = 5, progress.greenZoneBonus = true, progress.headsOnlyBonus = false;
    progress.score = 300;
    BonusScreen b(progress);
    EXPECT_TRUE(b.input(progress, true));  // still held from the wave
    EXPECT_EQ(progress.score, 300);
    EXPECT_TRUE(b.input(progress, false));
    EXPECT_TRUE(b.input(progress, true));  // a fresh press adds everything
    EXPECT_EQ(progress.score, 300 + 1000 + 5000);
    EXPECT_FALSE(b.anyLeft());
    EXPECT_TRUE(b.input(progress, true));  // the same press, still held
    EXPECT_TRUE(b.input(progress, false));
    EXPECT_FALSE(b.input(progress, true));  // the next press leaves
}

} // namespace
