// The end of a game: the name typed for the best ten (a table of key sequences), the screen's
// steps from the name to the table and on to the menu, the table's layout and what ends a showing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "screens/GameOverScreen.h"
#include "screens/NameEntry.h"
#include "screens/ScoreTableScreen.h"
#include "tests/support/FontFixture.h"

namespace {

// Keys as typed: '\b' Backspace, '\r' Enter, '\n' Enter on the keypad, '\x1b' Escape, '\t' Tab,
// '\x01' the left arrow (no character); any other byte is a key typing that character.
void type(NameEntry& entry, const std::string& keys)
{
    for (char c : keys) {
        switch (c) {
        case '\b': entry.key(KEY_BACKSPACE, 8); break;
        case '\r': entry.key(KEY_ENTER, 13); break;
        case '\n': entry.key(KEY_ENTER_PAD, 13); break;
        case '\x1b': entry.key(KEY_ESC, 27); break;
        case '\t': entry.key(KEY_TAB, 9); break;
        case '\x01': entry.key(KEY_LEFT, 0); break;
        default: entry.key(KEY_A, static_cast<unsigned char>(c)); break;
        }
    }
}

TEST(NameEntry, KeySequences)
{
    struct Case {
        const char* keys;
        bool done;
        const char* name;
    } cases[] = {
        {"", false, ""},
        {"Ann", false, "Ann"},
        {"Ann\r", true, "Ann"},
        {"Al\n", true, "Al"},
        {"Annx\b\r", true, "Ann"},
        {"\b\bAb\r", true, "Ab"},
        {"abcdefghijklmnop\r", true, "abcdefghijkl"},
        {"abcdefghijkl\bZ\r", true, "abcdefghijkZ"},
        {"abcdefghijklmn", false, "abcdefghijkl"},
        {"abcdefghijklmn\bZ\r", true, "abcdefghijkZ"},
        {"Jo-Jo!.\t\x01\r", true, "JoJo"},
        {"Lee\xE9\xC3\r", true, "Lee"},
        {" Ray 7 \r", true, "Ray 7"},
        {"   \r", true, ""},
        {"Bob\x1b", true, ""},
        {"Bob\rMore\b\b\x1b", true, "Bob"},
        {"R2 D2 99", false, "R2 D2 99"},
    };
    for (const Case& c : cases) {
        NameEntry entry;
        type(entry, c.keys);
        EXPECT_EQ(entry.done(), c.done) << c.keys;
        EXPECT_EQ(entry.name(), c.name) << c.keys;
    }
}

ScoreEntry game(int score, int wave = 4)
{
    ScoreEntry e;
    e.score = score;
    e.wave = wave;
    e.date = 1797000000;
    e.recording = {1, 2, 3};
    return e;
}

ScoreTable tableOfTen()
{
    ScoreTable table;
    for (int i = 1; i <= 10; ++i) table.insert({"P" + std::to_string(i), i * 1000, 2, 1797000000, {}});
    return table;
}

TEST(GameOverScreen, AScoreForTheTableAsksTheNameThenShowsItsRow)
{
    ScoreTable table = tableOfTen();
    GameOverScreen over(table, game(3500), true, false);
    ASSERT_TRUE(over.naming());
    EXPECT_EQ(over.entered(), -1);
    EXPECT_TRUE(over.input(true, false));  // fire held from the wave
    EXPECT_TRUE(over.input(false, true));  // Escape as a key is the name's, not the screen's
    for (char c : std::string("Kim")) over.key(KEY_A, c);
    EXPECT_TRUE(over.naming());
    over.key(KEY_ENTER, 13);
    EXPECT_FALSE(over.naming());
    ASSERT_EQ(over.entered(), 7);
    EXPECT_EQ(table.entries()[7].name, "Kim");
    EXPECT_EQ(table.entries()[7].wave, 4);
    EXPECT_EQ(table.entries()[7].recording, (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(table.entries().back().name, "P2");
    over.key(KEY_A, 'x');  // the name is done: typing changes nothing
    EXPECT_EQ(table.entries()[7].name, "Kim");
    EXPECT_TRUE(over.input(false, false));
    EXPECT_FALSE(over.input(true, false));  // a fresh fire goes on to the menu
}

TEST(GameOverScreen, EscapeKeepsAnEmptyNameAndTheSamePressDoesNotLeave)
{
    ScoreTable table;
    GameOverScreen over(table, game(10), false, false);
    ASSERT_TRUE(over.naming());
    over.key(KEY_A, 'Z');
    over.key(KEY_ESC, 27);
    ASSERT_EQ(over.entered(), 0);
    EXPECT_EQ(table.entries()[0].name, "");
    EXPECT_TRUE(over.input(false, true));  // still the Escape that ended the name
    EXPECT_TRUE(over.input(false, false));
    EXPECT_FALSE(over.input(false, true));
}

TEST(GameOverScreen, AScoreBelowTheTableShowsItAsItIs)
{
    ScoreTable table = tableOfTen();
    GameOverScreen over(table, game(1000), true, true);
    EXPECT_FALSE(over.naming());
    over.key(KEY_A, 'Q');
    over.key(KEY_ENTER, 13);
    EXPECT_EQ(over.entered(), -1);
    EXPECT_EQ(table.entries().back().name, "P1");
    EXPECT_TRUE(over.input(true, true));  // both held from the wave
    EXPECT_TRUE(over.input(true, false));
    EXPECT_FALSE(over.input(true, true));  // Escape afresh
}

TEST(GameOverScreen, AQuitWhileTypingKeepsTheNameSoFar)
{
    ScoreTable table;
    GameOverScreen over(table, game(70), false, false);
    for (char c : std::string("Dee ")) over.key(KEY_A, c);
    over.finishNaming();
    ASSERT_EQ(over.entered(), 0);
    EXPECT_EQ(table.entries()[0].name, "Dee");
}

// Rows of the bar colour in each table row's band, as drawn.
int barPixelsInRow(BITMAP* bmp, int row, int top)
{
    const int bar = makecol(0x3f, 0x3f, 0x74);
    int n = 0;
    for (int y = top + 30 + row * ScoreTableScreen::RowHeight; y < top + 30 + (row + 1) * ScoreTableScreen::RowHeight; ++y)
        for (int x = 0; x < bmp->w; ++x) n += getpixel(bmp, x, y) == bar;
    return n;
}

TEST(GameOverScreen, TheNewEntryStandsOnABarAndTheOthersDoNot)
{
    FontFixture fonts;
    ScoreTable table = tableOfTen();
    GameOverScreen over(table, game(8500), false, false);
    for (char c : std::string("Neo\r")) over.key(c == '\r' ? KEY_ENTER : KEY_A, c);
    ASSERT_EQ(over.entered(), 2);
    BITMAP* bmp = create_bitmap(640, 480);
    over.draw(bmp, *fonts.text);
    for (int row = 0; row < 10; ++row) {
        if (row == 2)
            EXPECT_GT(barPixelsInRow(bmp, row, 124), 5000) << row;
        else
            EXPECT_EQ(barPixelsInRow(bmp, row, 124), 0) << row;
    }
    destroy_bitmap(bmp);
}

TEST(ScoreTableScreen, DatesAndNamesAsTheyStand)
{
    const char* oldTz = std::getenv("TZ");
    std::string saved = oldTz ? oldTz : "";
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(ScoreTableScreen::dateText(0), "1970-01-01");
    EXPECT_EQ(ScoreTableScreen::dateText(1797000000), "2026-12-11");
    if (oldTz) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
    tzset();
    EXPECT_EQ(ScoreTableScreen::nameText(""), "-");
    EXPECT_EQ(ScoreTableScreen::nameText("Ann"), "Ann");
}

TEST(ScoreTableScreen, AnyFreshInputEndsAShowing)
{
    struct Case {
        const char* name;
        int heldKey;      // down at the start (0: none)
        bool heldButton;
        int pressKey;     // then down (0: none)
        bool pressButton;
        int moveX;
        bool releasedFirst;  // the held key or button let go once before the press
        bool ends;
    } cases[] = {
        {"nothing", 0, false, 0, false, 0, false, false},
        {"a key", 0, false, KEY_Q, false, 0, false, true},
        {"a button", 0, false, 0, true, 0, false, true},
        {"a pointer move", 0, false, 0, false, 3, false, true},
        {"a key held from before", KEY_SPACE, false, KEY_SPACE, false, 0, false, false},
        {"that key pressed again", KEY_SPACE, false, KEY_SPACE, false, 0, true, true},
        {"a button held from before", 0, true, 0, true, 0, false, false},
        {"that button pressed again", 0, true, 0, true, 0, true, true},
    };
    for (const Case& c : cases) {
        mouse_pos = (100 << 16) | 200;
        mouse_b = c.heldButton ? 1 : 0;
        if (c.heldKey) key[c.heldKey] = 1;
        ScoreTableScreen::InputWatch watch;
        watch.start();
        EXPECT_FALSE(watch.interrupted()) << c.name;
        if (c.releasedFirst) {
            mouse_b = 0;
            if (c.heldKey) key[c.heldKey] = 0;
            EXPECT_FALSE(watch.interrupted()) << c.name;
        }
        if (c.pressKey) key[c.pressKey] = 1;
        if (c.pressButton) mouse_b = 1;
        mouse_pos = ((100 + c.moveX) << 16) | 200;
        EXPECT_EQ(watch.interrupted(), c.ends) << c.name;
        key[c.heldKey] = key[c.pressKey] = 0;
        mouse_b = 0;
    }
}

} // namespace
