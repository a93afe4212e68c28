// Settings screen: the option table's entry and fire actions, the effect preview, the ways out and
// settings.bin, the display switch with its fall-back, and where the rows and ticks are drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/GameSounds.h"
#include "gameplay/SharedPictures.h"
#include "platform/DisplaySwitch.h"
#include "platform/MouseSeam.h"
#include "savedata/SettingsFile.h"
#include "screens/SettingsScreen.h"
#include "tests/support/FontFixture.h"
#include "tests/support/PixelScan.h"

namespace {

// Every set_gfx_mode asked for, and which cards fail.
std::vector<int> modeCalls;
// Tests set these so fakeMode fails for one card, which drives the fall-back path. The fixture
// clears them before each test.
bool fullScreenFails = false;
bool windowFails = false;

// Records every card asked for, in order. Like set_gfx_mode, it returns 0 for success and -1 for a
// failure.
int fakeMode(int card, int, int, int, int)
{
    modeCalls.push_back(card);
    if (card == GFX_AUTODETECT_FULLSCREEN && fullScreenFails) return -1;
    if (card == GFX_AUTODETECT_WINDOWED && windowFails) return -1;
    return 0;
}

// Codes start at 1, so code 1 is Options[0]. The table test covers codes 1 to 13.
const HotItem& option(int code)
{
    return SettingsScreen::Options[code - 1];
}

class SettingsScreenTest : public ::testing::Test {
protected:
    // Every test starts with both volumes at 128 in a window, an empty mode record and no pointer
    // placements. Mode changes go to fakeMode until the destructor removes it.
    SettingsScreenTest()
    {
        currentSettings().musicVolume = currentSettings().sfxVolume = 128;
        currentSettings().windowed = true;
        modeCalls.clear();
        fullScreenFails = windowFails = false;
        DisplaySwitch::setModeSetter(fakeMode);
        MouseSeam::resetRecord();
    }
    ~SettingsScreenTest() override { DisplaySwitch::setModeSetter(nullptr); }

    // One frame with the pointer in the middle of the option.
    void over(int code, bool left = false, bool space = false)
    {
        const HotItem& o = option(code);
        // The last argument, escape, is always false here, and callers pass escape to
        // screen.update directly.
        screen.update(o.X + o.w / 2, o.Y + o.h / 2, left, space, false);
    }
    // (600, 20) is above every option, since the highest starts at Y 44, so this frame hovers
    // nothing.
    void nowhere(bool left = false) { screen.update(600, 20, left, false, false); }
    int dings() const { return effectPlayCount(Sounds.ding.sample); }

    // Declared before screen, so it is built before the screen and destroyed after it.
    FontFixture fonts;  // also the temporary working folder for settings.bin
    SettingsScreen screen;
};

TEST_F(SettingsScreenTest, OptionTablePlacesAndLevels)
{
    // The rows step by 24 within three groups: music 44 to 140, effects 200 to 296, and display
    // 356 and 380. Exit sits alone at (570, 450).
    const int ys[13] = {44, 68, 92, 116, 140, 200, 224, 248, 272, 296, 356, 380, 450};
    const int ws[13] = {30, 40, 55, 40, 70, 30, 40, 55, 40, 70, 85, 85, 30};
    // Codes 1 to 5 are music levels and 6 to 10 effect levels, each group running 0, 64, 128, 192,
    // 255.
    const int levels[10] = {0, 64, 128, 192, 255, 0, 64, 128, 192, 255};
    for (int code = 1; code <= 13; ++code) {
        const HotItem& o = option(code);
        EXPECT_EQ(o.code, code);
        EXPECT_EQ(o.X, code == 13 ? 570 : 290) << code;
        EXPECT_EQ(o.Y, ys[code - 1]) << code;
        EXPECT_EQ(o.w, ws[code - 1]) << code;
        EXPECT_EQ(o.h, 18) << code;
        EXPECT_EQ(o.textX, o.X) << code;
        EXPECT_EQ(o.textY, o.Y) << code;
        if (code <= 10) {
            EXPECT_EQ(SettingsScreen::levelOf(code), levels[code - 1]) << code;
        }
    }
}

// Entry: what the effect master volume becomes and whether it dings. Fire: the settings after it.
TEST_F(SettingsScreenTest, EntryAndFireActionsPerOption)
{
    struct Case {
        int code;
        int masterOnEntry;  // currentSettings().sfxVolume's 128 when the entry sets nothing
        bool dings;
        int music, sfx;     // after fire
    } cases[] = {
        {1, 128, false, 0, 128},   {2, 64, true, 64, 128},   {3, 128, true, 128, 128},
        {4, 192, true, 192, 128},  {5, 255, true, 255, 128}, {6, 128, false, 128, 0},
        {7, 64, true, 128, 64},    {8, 128, true, 128, 128}, {9, 192, true, 128, 192},
        {10, 255, true, 128, 255}, {11, 128, true, 128, 128}, {12, 128, true, 128, 128},
        {13, 128, true, 128, 128},
    };
    for (const Case& c : cases) {
        // Fire in the previous case changed the settings, so they are reset before each new
        // screen.
        currentSettings().musicVolume = currentSettings().sfxVolume = 128;
        SettingsScreen s;
        const HotItem& o = option(c.code);
        int before = dings();
        // X + 1 and Y + 1 are the nearest points inside, because contains excludes the edges.
        s.update(o.X + 1, o.Y + 1, false, false, false);
        EXPECT_EQ(s.hover(), c.code);
        EXPECT_EQ(s.masterVolume(), c.masterOnEntry) << c.code;
        EXPECT_EQ(dings() - before, c.dings ? 1 : 0) << c.code;
        // A second frame on the same option is not a new entry, so the ding count must not grow.
        s.update(o.X + 1, o.Y + 1, false, false, false);
        EXPECT_EQ(dings() - before, c.dings ? 1 : 0) << "dings once per entry, code " << c.code;
        // Fire sets music for codes 1 to 5 and effects for 6 to 10. Codes 11 to 13 leave both
        // volumes alone, and only 13 stops the screen.
        s.update(o.X + 1, o.Y + 1, true, false, false);
        EXPECT_EQ(currentSettings().musicVolume, c.music) << c.code;
        EXPECT_EQ(currentSettings().sfxVolume, c.sfx) << c.code;
        EXPECT_TRUE(SettingsScreen::isCurrent(c.code) || c.code >= 11) << c.code;
        EXPECT_EQ(s.running, c.code != 13) << c.code;
    }
}

TEST_F(SettingsScreenTest, PreviewStaysFromSoftToOffAndEndsOffTheOptions)
{
    // Entering effects Soft previews 64, and Off has no entry action, so 64 stays. Entering a
    // music option also previews through the effect volume, and leaving every option restores
    // sfxVolume's 128.
    over(7);
    EXPECT_EQ(screen.masterVolume(), 64);
    over(6);  // Off has no entry action
    EXPECT_EQ(screen.hover(), 6);
    EXPECT_EQ(screen.masterVolume(), 64);
    over(4);  // the music row previews through the effect volume too
    EXPECT_EQ(screen.masterVolume(), 192);
    nowhere();
    EXPECT_EQ(screen.hover(), 0);
    EXPECT_EQ(screen.masterVolume(), 128);
}

TEST_F(SettingsScreenTest, ClickMovesTheTickAtOnce)
{
    // The defaults tick Normal in both volume groups (3 and 8) and Windowed (12). A click on 2
    // moves the music tick on the very frame it is pressed.
    EXPECT_TRUE(SettingsScreen::isCurrent(3));
    over(2, true);
    EXPECT_TRUE(SettingsScreen::isCurrent(2));
    EXPECT_FALSE(SettingsScreen::isCurrent(3));
    EXPECT_TRUE(SettingsScreen::isCurrent(8));
    EXPECT_TRUE(SettingsScreen::isCurrent(12));
    EXPECT_FALSE(SettingsScreen::isCurrent(11));
}

TEST_F(SettingsScreenTest, WaysOutAndSpaceAppliesTheOptionFirst)
{
    struct Case {
        const char* name;
        int code;  // 0: pointer on no option
        bool left, space, escape;
        bool leaves;
    } cases[] = {
        {"Exit clicked", 13, true, false, false, true},
        {"Space on Exit", 13, false, true, false, true},
        {"Space on nothing", 0, false, true, false, true},
        {"Escape", 0, false, false, true, true},
        {"Escape over an option", 4, false, false, true, true},
        {"click on nothing", 0, true, false, false, false},
        {"Exit hovered", 13, false, false, false, false},
    };
    for (const Case& c : cases) {
        SettingsScreen s;
        int x = 600, y = 20;
        // The pointer goes two pixels inside the option's corner, which counts as on it because
        // the bounds exclude only the edges.
        if (c.code) x = option(c.code).X + 2, y = option(c.code).Y + 2;
        s.update(x, y, c.left, c.space, c.escape);
        EXPECT_EQ(!s.running, c.leaves) << c.name;
    }
    SettingsScreen s;
    over(9, false, true);
    // Space with the pointer on effects 192 applies that option before leaving.
    EXPECT_EQ(currentSettings().sfxVolume, 192);
}

// Music Off and effects Maximum are picked first, with a frame on nothing between them so each
// click is a fresh press. Then each way out is taken, and after leave the file must hold exactly
// the three expected bytes.
TEST_F(SettingsScreenTest, LeavingWritesTheFileOnEveryWayOut)
{
    struct Way {
        const char* name;
        int code;
        bool left, space, escape;
    } ways[] = {{"Exit", 13, true, false, false}, {"Space", 0, false, true, false}, {"Escape", 0, false, false, true}};
    for (const Way& w : ways) {
        currentSettings().musicVolume = currentSettings().sfxVolume = 128;
        SettingsScreen s;
        over(1, true);   // music Off
        nowhere();
        over(10, true);  // effects Maximum
        nowhere();
        int x = w.code ? option(w.code).X + 2 : 600, y = w.code ? option(w.code).Y + 2 : 20;
        s.update(x, y, w.left, w.space, w.escape);
        ASSERT_FALSE(s.running) << w.name;
        s.leave();
        // With nothing hovered after leaving, the preview volume is the saved effects level.
        EXPECT_EQ(s.masterVolume(), 255) << w.name;
        EXPECT_EQ(fonts.dir.readFile("settings.bin"), std::string("\x00\xFF\x01", 3)) << w.name;
        // The file is emptied so the next way out is judged only on what it writes.
        fonts.dir.writeFile("settings.bin", "");
    }
}

// Two frames of the same press make one full-screen call. The pointer is placed once, back inside
// the option that was clicked.
TEST_F(SettingsScreenTest, FullScreenSwitchesOncePerPressAndMovesTheTick)
{
    over(11, true);
    over(11, true);  // still held
    EXPECT_EQ(modeCalls, std::vector<int>{GFX_AUTODETECT_FULLSCREEN});
    EXPECT_FALSE(currentSettings().windowed);
    EXPECT_TRUE(SettingsScreen::isCurrent(11));
    // The pointer goes back onto the option it clicked.
    EXPECT_EQ(MouseSeam::placeCount(), 1);
    EXPECT_TRUE(option(11).contains(MouseSeam::placedX(), MouseSeam::placedY()));
    // A frame without the button ends the first press, so the click on Windowed is fresh and asks
    // for the windowed card.
    over(12);
    over(12, true);
    EXPECT_EQ(modeCalls, (std::vector<int>{GFX_AUTODETECT_FULLSCREEN, GFX_AUTODETECT_WINDOWED}));
    EXPECT_TRUE(currentSettings().windowed);
    // Back in a window, the pointer is put on Windowed, the option it clicked.
    EXPECT_EQ(MouseSeam::placeCount(), 2);
    EXPECT_TRUE(option(12).contains(MouseSeam::placedX(), MouseSeam::placedY()));
    EXPECT_FALSE(option(11).contains(MouseSeam::placedX(), MouseSeam::placedY()));
}

// The switch happens while the button is down on the option, so a press that began elsewhere
// and is dragged onto it switches too; held on, it switches no more.
TEST_F(SettingsScreenTest, APressDraggedOntoADisplayOptionSwitchesOnce)
{
    const struct {
        const char* name;
        int startOn;  // option under the pointer when the press began; 0 none
        int target;
        bool windowedBefore;
    } cases[] = {{"from nowhere onto Full Screen", 0, 11, true},
                 {"from a volume onto Full Screen", 9, 11, true},
                 {"from Full Screen onto Windowed", 11, 12, false},
                 {"from nowhere onto Windowed", 0, 12, false}};
    for (const auto& c : cases) {
        currentSettings().windowed = c.windowedBefore;
        modeCalls.clear();
        // Each case starts with the button up, so the press below is new.
        nowhere(false);
        if (c.startOn)
            over(c.startOn, true);
        else
            nowhere(true);
        // A press that begins on nothing or on a volume option sets no mode.
        EXPECT_TRUE(modeCalls.empty()) << c.name;
        over(c.target, true);
        over(c.target, true);
        // The same press is dragged off and back on, so the second arrival must not switch again.
        nowhere(true);
        over(c.target, true);
        EXPECT_EQ(modeCalls.size(), 1u) << c.name;
        EXPECT_EQ(currentSettings().windowed, !c.windowedBefore) << c.name;
    }
}

// When full screen fails, the screen asks for the windowed card again, and windowed and its tick
// stay. The held button does not retry, as the two-call count shows.
TEST_F(SettingsScreenTest, AFailedSwitchSetsThePreviousModeAgainAndKeepsWindowed)
{
    fullScreenFails = true;
    over(11, true);
    EXPECT_EQ(modeCalls, (std::vector<int>{GFX_AUTODETECT_FULLSCREEN, GFX_AUTODETECT_WINDOWED}));
    EXPECT_TRUE(currentSettings().windowed);
    EXPECT_TRUE(SettingsScreen::isCurrent(12));
    over(11, true);  // held: not tried again
    EXPECT_EQ(modeCalls.size(), 2u);

    fullScreenFails = false;
    windowFails = true;
    currentSettings().windowed = false;
    modeCalls.clear();
    // A frame hovered without the button makes the next click a fresh press. A failed windowed
    // switch falls back to full screen and keeps windowed false.
    over(12);
    over(12, true);
    EXPECT_EQ(modeCalls, (std::vector<int>{GFX_AUTODETECT_WINDOWED, GFX_AUTODETECT_FULLSCREEN}));
    EXPECT_FALSE(currentSettings().windowed);
}

TEST_F(SettingsScreenTest, ClickingTheModeInUseDoesNothing)
{
    over(12, true);
    EXPECT_TRUE(modeCalls.empty());
    EXPECT_TRUE(currentSettings().windowed);
}

// The press that switched the display is still down when the pointer lands on effects Soft, so no
// volume changes until it is released and pressed anew.
TEST_F(SettingsScreenTest, TheSwitchingPressChangesNothingElseUntilReleased)
{
    over(11, true);
    over(7, true);  // the library put the pointer elsewhere; the button is still down
    EXPECT_EQ(currentSettings().sfxVolume, 128);
    nowhere(false);
    over(7, true);
    EXPECT_EQ(currentSettings().sfxVolume, 64);
}

TEST(DisplaySwitchDeath, NoModeAtAllEndsWithAMessageNotACrash)
{
    // The threadsafe style runs the death test in a fresh process. The exit(-1) mentioned below
    // shows as 255 because only the low eight bits of the status reach the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Without a display neither mode can be set: the program ends with exit code -1.
    EXPECT_EXIT(DisplaySwitch::change(false), ::testing::ExitedWithCode(255), "cannot open a 640 x 480 display");
}

class SettingsDrawTest : public SettingsScreenTest {
protected:
    // Copies the pictures the screen draws and loads them. The destructor frees the bitmap and the
    // shared pictures.
    SettingsDrawTest()
    {
        for (const char* name : {"grass.pcx", "title.pcx", "tick.pcx", "scoloBGBlack.pcx", "spiderBGBlack.pcx", "cursor.pcx"})
            copyGameFile(name);
        SharedPictures::load();
        bmp = create_bitmap(640, 480);
    }
    ~SettingsDrawTest() override
    {
        destroy_bitmap(bmp);
        SharedPictures::free();
    }
    int litIn(int x, int y, int w, int h) { return litPixelsIn(bmp, x, y, w, h); }
    BITMAP* bmp;
};

TEST_F(SettingsDrawTest, TicksSitOnTheCurrentSettingsWithoutTheirBackground)
{
    currentSettings().musicVolume = 64;
    currentSettings().sfxVolume = 255;
    screen.draw(bmp, *fonts.text, 630, 470);
    for (int code = 1; code <= 12; ++code) {
        const HotItem& o = option(code);
        EXPECT_GT(litIn(o.X, o.Y, o.w, o.h), 10) << "text of option " << code;
        // Music 64 is code 2, effects 255 is code 10 and a windowed display is code 12, so only
        // these rows have a tick in the 24 x 24 box left of the text.
        bool ticked = code == 2 || code == 10 || code == 12;
        EXPECT_EQ(litIn(265, o.Y - 4, 24, 24) > 20, ticked) << "tick of option " << code;
    }
    EXPECT_GT(litIn(570, 450, 30, 18), 10) << "Exit";
    EXPECT_GT(litIn(10, 10, 150, 36), 50) << "title";
    EXPECT_GT(litIn(190, 88, 60, 20), 10) << "Music";
    EXPECT_GT(litIn(150, 244, 90, 20), 10) << "Sound FX";
    EXPECT_GT(litIn(150, 360, 90, 20), 10) << "Play Area";
    // The mask keeps the colour's low 24 bits. No pure magenta may remain, because in true-colour
    // modes Allegro treats it as the mask colour, so the ticks must be drawn masked.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_NE(getpixel(bmp, x, y) & 0xFFFFFF, 0xFF00FF) << "magenta at " << x << "," << y;
}

TEST_F(SettingsDrawTest, HoveredOptionIsMagnified)
{
    screen.draw(bmp, *fonts.text, 630, 470);
    // The box covers effects row 9 at Y 272. Hovering it doubles the text about its vertical
    // centre, so the lit count must grow by more than half.
    int plain = litIn(290, 266, 200, 36);
    over(9);
    screen.draw(bmp, *fonts.text, 630, 470);
    EXPECT_GT(litIn(290, 266, 200, 36), plain * 3 / 2);
}

} // namespace
