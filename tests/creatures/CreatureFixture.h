// CreatureFixture: the three creatures, an empty mushroom field, the bullet and the player built
// from plain fixture pictures in a temporary folder, frames of distinct colours and fully opaque
// masks, so every collision is the frame's whole rectangle.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/GameRandom.h"
#include "creatures/Dragonfly.h"
#include "creatures/Slug.h"
#include "creatures/Spider.h"
#include "field/MushroomField.h"
#include "player/Player.h"
#include "sprites/Bullet.h"
#include "tests/support/TestSupport.h"

// Colour of frame (row, column) in the fixture sheets.
int creatureFrameColour(int row, int column);
// name.pcx: rows x columns frames of w x h, frame (r, c) filled with creatureFrameColour(r, c).
void writeSheet(const std::string& name, int w, int h, int columns, int rows);

class CreatureFixture : public ::testing::Test {
protected:
    CreatureFixture();
    ~CreatureFixture() override;

    // The bullet flying with its top-left at (x, y).
    void bulletAt(int x, int y);
    // A poison cloud starting with its top-left at (x, y).
    void cloudAt(int x, int y);
    // The colour drawn at (px, py) when draw(bmp) runs on a black picture; 0 when nothing is drawn.
    template <class Creature>
    int drawnAt(Creature& c, int px, int py)
    {
        clear_to_color(canvas, 0);
        c.draw(canvas);
        return getpixel(canvas, px, py);
    }

    TempDir dir;
    GameRandom random;  // the generator every step under test draws from
    MushroomField* field = nullptr;
    Bullet* bullet = nullptr;
    Player* player = nullptr;
    Spider* spider = nullptr;
    Slug* slug = nullptr;
    Dragonfly* dragonfly = nullptr;
    BITMAP* canvas = nullptr;
};
