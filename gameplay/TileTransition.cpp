// TileTransition: tile counters, growth steps and the tiles' drawing.
#include "gameplay/TileTransition.h"

TileTransition::TileTransition()
{
    for (int col = 0; col < Cols; ++col)
        for (int row = 0; row < Rows; ++row) counter[col][row] = -(4 * (col + row) + 1);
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
            if (c < 0)
                c = (c == -1) ? 20 : c + 1;
            else if (c > 0)
                --c;
        }
}

// A begun tile with counter w shows its square of the picture shrunk by w pixels on every side,
// centred; each size covers the smaller ones before it.
void TileTransition::draw(BITMAP* picture, BITMAP* target) const
{
    BITMAP* tile = create_bitmap(Tile, Tile);
    BITMAP* source = create_bitmap(Tile, Tile);
    if (tile && source)
        for (int col = 0; col < Cols; ++col)
            for (int row = 0; row < Rows; ++row) {
                const int w = counter[col][row];
                if (w < 0 || w >= Tile / 4) continue;
                clear_to_color(tile, makecol(255, 0, 255));
                blit(picture, source, col * Tile, row * Tile, 0, 0, Tile, Tile);
                stretch_blit(source, tile, 0, 0, Tile, Tile, 2 * w, 2 * w, Tile - 4 * w, Tile - 4 * w);
                draw_sprite(target, tile, col * Tile, row * Tile);
            }
    if (tile) destroy_bitmap(tile);
    if (source) destroy_bitmap(source);
}
