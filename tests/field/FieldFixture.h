// Fixture for the mushroom-field tests: the field's pictures written into a temporary folder (each
// picture in its own colour), a field and a bullet built from them, and masks to query with.
#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include "core/GameRandom.h"
#include "field/MushroomField.h"
#include "sprites/Bullet.h"
#include "tests/support/TestSupport.h"

// Colours of the fixture pictures, so a drawn pixel tells which picture it came from.
int mushroomColour();
int poisonColour();
int mushKaboomColour();
int deadlyKaboomColour();

// Writes the six pictures the field loads, at their smallest allowed sizes and fully opaque,
// except that frame 1 of the poison cloud is all transparent.
void writeFieldFixtures();

// Rewrites mushroom.pcx so that damage stage k keeps only its left 16 - 4k columns (the rest
// transparent): each stage has its own shape.
void writeShrinkingMushroomStages();
// Opaque columns of damage stage k in that picture.
int stageWidth(int stage);

// A w x h collision mask, fully set, released when it goes.
class SolidMask {
public:
    SolidMask(int w, int h);
    ~SolidMask();
    SolidMask(const SolidMask&) = delete;
    SolidMask& operator=(const SolidMask&) = delete;
    const PixelMask& operator*() const { return *mask_; }

private:
    PixelMask* mask_;
};

class FieldTest : public ::testing::Test {
protected:
    FieldTest();

    // Fires a bullet straight onto the cell at (x, y) and lets the field answer it.
    ShotResult shoot(int x, int y);
    // n ticks of the field's explosions.
    void tick(int n);

    TempDir dir;
    GameRandom random;  // the generator every step under test draws from
    FailCatcher failures;
    bool picturesWritten;
    MushroomField field;
    Bullet bullet;
};
