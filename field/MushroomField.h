// MushroomField: the playfield grid of mushrooms, toadstools and rocks, its generation per wave,
// what bullet do to it, and the toadstool explosions that kill the creatures they reach.
#pragma once

#include <allegro.h>
#include <cstddef>
#include <optional>
#include <vector>

#include "field/DeadlyKaboom.h"
#include "field/FieldCell.h"
#include "field/FieldKaboom.h"
#include "field/MushroomKind.h"
#include "field/ShotResult.h"
#include "sprites/PictureHold.h"
#include "sprites/PixelMask.h"
#include "sprites/SpriteFrame.h"

class Bullet;
class GameRandom;

class MushroomField {
public:
    // Cells are 16 x 16 on a grid of 16; a cell may stand in rows 0 ... 24 only.
    static const int CellSize = 16;

    // Loads and cuts every picture of the field; the field starts empty.
    MushroomField();

    // Throws away every cell and explosion, seeds random for the wave with seed and grows a new
    // random field from it.
    void startWave(int wave, GameRandom& random, unsigned seed);
    // The seed a new wave asks for: the clock's time, or testSeed (a replay gives the recorded one).
    unsigned wantedSeed() const;
    // Adds a cell of kind at the grid place containing (x, y); false outside the plantable area
    // or on a taken place.
    bool plant(int x, int y, int kind);
    // Kind of the oldest cell whose picture shares a pixel with mask placed at (x, y); 0 if none.
    int kindAt(const PixelMask& mask, int x, int y) const;
    // The oldest cell under mask at (x, y) that is not a purple toadstool becomes granite rock.
    void petrify(const PixelMask& mask, int x, int y);
    // Lets the bullet hit the first cell it overlaps; what it destroyed.
    ShotResult shotResult(Bullet& bullet);
    // One tick of every running explosion.
    void update();
    // The cells, then the purple blasts, then the bursts and clouds.
    void draw(BITMAP* bmp) const;
    // True when mask at (x, y) touches a poison cloud or a running purple blast.
    bool touchesExplosion(const PixelMask& mask, int x, int y) const;
    // About screen: one cell of each kind at fixed places, no explosions.
    void placeInCast();

    // The picture (and mask) a cell shows now.
    const SpriteFrame& frameOf(const FieldCell& cell) const;

    std::vector<FieldCell> cells;        // in planting order
    std::vector<FieldKaboom> kabooms;    // running bursts and clouds, oldest first
    DeadlyKaboom deadlyKabooms[2];       // 0 travels left, 1 travels right
    std::optional<unsigned> testSeed;    // tests only: seeds startWave instead of the clock

private:
    // Every frame list cut at construction, held.
    PictureHold holdPictures() const;
    void clearAll();
    const std::vector<SpriteFrame>& imagesOf(int kind) const;
    const std::vector<SpriteFrame>& framesOf(const FieldKaboom& kaboom) const;
    int firstOverlap(const PixelMask& mask, int x, int y) const;
    void placeRandomPurple(int cols, int rows, GameRandom& random);
    ShotResult hitCell(size_t index);

    std::vector<SpriteFrame> mushroomImages;
    std::vector<SpriteFrame> redToadstoolImages;
    std::vector<SpriteFrame> rockImages;
    std::vector<SpriteFrame> purpleImages;
    std::vector<SpriteFrame> mushKaboomFrames;
    std::vector<SpriteFrame> poisonKaboomFrames;
    std::vector<SpriteFrame> deadlyKaboomFrames;
    PictureHold pictures_;  // what the frames above show: freed with the last copy
};
