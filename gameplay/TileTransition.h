// TileTransition: reveals a screen-sized picture over the current screen as a diagonal wave of
// 80 x 80 tiles that grow from their centres.
#pragma once

#include <allegro.h>

class TileTransition {
public:
    static const int Cols = 8;
    static const int Rows = 6;
    static const int Tile = 80;

    // Tiles waiting 4 * (col + row) steps; target cleared to the mask colour.
    TileTransition(BITMAP* picture, BITMAP* target);
    ~TileTransition();
    TileTransition(const TileTransition&) = delete;
    TileTransition& operator=(const TileTransition&) = delete;

    // One tick: every tenth tick (the first one included) a step grows the tiles due.
    void tick();
    // One step over all tiles, column by column, row by row within a column.
    void step();
    // The last tile (bottom right) is complete.
    bool done() const { return counter[Cols - 1][Rows - 1] == 0; }
    int counterAt(int col, int row) const { return counter[col][row]; }

private:
    void drawTile(int col, int row, int w);

    BITMAP* picture_;
    BITMAP* target_;
    BITMAP* tile_;
    BITMAP* source_;
    int counter[Cols][Rows];
    int stepCountdown = 1;
};

// Reveals picture on the screen; BackBuffer holds the picture afterwards.
void playTileTransition(BITMAP* picture);
