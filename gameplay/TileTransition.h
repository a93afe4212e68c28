// TileTransition: reveals a screen-sized picture over the current screen as a diagonal wave of
// 80 x 80 tiles that grow from their centres. The tiles' counters are a value of the game's; the
// drawing lays every begun tile over what the target already shows.
#pragma once

#include <allegro.h>

class TileTransition {
public:
    static const int Cols = 8;
    static const int Rows = 6;
    static const int Tile = 80;

    // Tiles waiting 4 * (col + row) steps.
    TileTransition();

    // One tick: every tenth tick (the first one included) a step grows the tiles due.
    void tick();
    // One step over all tiles.
    void step();
    // The last tile (bottom right) is complete.
    bool done() const { return counter[Cols - 1][Rows - 1] == 0; }
    int counterAt(int col, int row) const { return counter[col][row]; }

    // Every begun tile of picture, at its size now, over target; mask-coloured pixels of the
    // picture leave the target as it was.
    void draw(BITMAP* picture, BITMAP* target) const;

private:
    int counter[Cols][Rows];
    int stepCountdown = 1;
};
