// TileTransition: tile counters, growth steps and the reveal loop.
#include "gameplay/TileTransition.h"

#include "platform/BackBuffer.h"
#include "platform/FramePacer.h"
#include "platform/QuitSignal.h"
#include "platform/TickClock.h"
#include "recording/RecordSeam.h"

TileTransition::TileTransition(BITMAP* picture, BITMAP* target)
    : picture_(picture), target_(target), tile_(create_bitmap(Tile, Tile)), source_(create_bitmap(Tile, Tile))
{
    for (int col = 0; col < Cols; ++col)
        for (int row = 0; row < Rows; ++row) counter[col][row] = -(4 * (col + row) + 1);
    clear_to_color(target_, makecol(255, 0, 255));
}

TileTransition::~TileTransition()
{
    destroy_bitmap(tile_);
    destroy_bitmap(source_);
}

void TileTransition::tick()
{
    if (--stepCountdown != 0) return;
    stepCountdown = 10;
    step();
}

void TileTransition::step()
{
    for (int col = 0; col < Cols; ++col)
        for (int row = 0; row < Rows; ++row) {
            int& c = counter[col][row];
            if (c < 0) {
                c = (c == -1) ? 20 : c + 1;
            } else if (c > 0) {
                --c;
                drawTile(col, row, c);
            }
        }
}

// The tile's square of the picture, shrunk by w pixels on every side and centred.
void TileTransition::drawTile(int col, int row, int w)
{
    clear_to_color(tile_, makecol(255, 0, 255));
    blit(picture_, source_, col * Tile, row * Tile, 0, 0, Tile, Tile);
    stretch_blit(source_, tile_, 0, 0, Tile, Tile, 2 * w, 2 * w, Tile - 4 * w, Tile - 4 * w);
    draw_sprite(target_, tile_, col * Tile, row * Tile);
}

void playTileTransition(BITMAP* picture)
{
    TileTransition transition(picture, backBuffer());
    RecordSeam::beginLoop(RecordSeam::Transition);
    TickCounter = 0;
    while (!transition.done() && !quitRequested()) {
        sleepUntilPollOrFrame();
        for (int n = takeTicks(); n > 0; --n) transition.tick();
        if (frameDue() || transition.done()) presentFrameOver();
    }
}
