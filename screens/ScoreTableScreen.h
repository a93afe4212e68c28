// ScoreTableScreen: the best ten drawn as the game's screens are (rank, name, score, wave, date),
// and a screen that shows it for a while, for the end of a game and for the idle menu.
#pragma once

#include <allegro.h>

#include <cstdint>
#include <string>

class ScoreTable;
class TextFx;

class ScoreTableScreen {
public:
    static constexpr int RowHeight = 28;

    // The whole screen: the dimmed background, the title "Best Scores" and the table; the row at
    // index `highlight` (0 = best, -1 none) stands on a bar.
    static void draw(BITMAP* bmp, const TextFx& text, const ScoreTable& table, int highlight);
    // The background every score screen stands on: the big centipede, dimmed so the text reads.
    static void drawBackground(BITMAP* bmp);
    // The table alone, its column headings at y = top and the rows below them.
    static void drawTable(BITMAP* bmp, const TextFx& text, const ScoreTable& table, int highlight, int top);
    // The bar behind the row at index `row` of a table whose headings are at y = top.
    static void drawBar(BITMAP* bmp, int row, int top);
    // A date as it stands in the table (local time, year-month-day).
    static std::string dateText(std::int64_t secondsSinceEpoch);
    // The name as it stands in the table ("-" for an empty one).
    static std::string nameText(const std::string& name);

    // What ends a showing of the table: the pointer moved, or a key or mouse button gone down that
    // was not already down at start() (a held one counts after it has been let go).
    class InputWatch {
    public:
        void start();
        bool interrupted();

    private:
        bool keys_[KEY_MAX] = {};
        bool button_ = false;
        int x_ = 0, y_ = 0;
    };
};

// Shows the table (drawn with ScoreTableScreen::draw, no row highlighted) for `ms` milliseconds
// of the game's tick clock. Returns at once, false, when the pointer moves, a mouse button or a key
// goes down (keys and buttons already down when it starts count once they are let go and pressed
// again), or the game is asked to quit; true when the time ran out. Leaves the keyboard buffer empty;
// the key or button that ended it may still be down on return (the caller waits for it if it must).
// Draws into BackBuffer and resets TickCounter, as every screen loop does.
bool showScoreTable(const TextFx& text, const ScoreTable& table, int ms);
