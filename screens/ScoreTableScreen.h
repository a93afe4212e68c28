// ScoreTableScreen: the best ten drawn as the game's screens are (rank, name, score, wave, date),
// for the end of a game and for the idle menu, and what ends a showing of it.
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
