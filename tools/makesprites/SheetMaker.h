// SheetMaker: writes the sprite sheets of the field, the centipedes, the player and the explosions
// into the working directory, each at the exact frame layout the game cuts.
#pragma once

#include <string>

#include "tools/makesprites/PixelGrid.h"
#include "tools/makesprites/SpriteBook.h"

class SheetMaker {
public:
    // dataDir holds field.txt, pede.txt and player.txt.
    explicit SheetMaker(const std::string& dataDir);
    // Writes every sheet; on a fault prints it on stderr and returns false.
    bool makeAll();

private:
    bool booksReady();
    bool need(const SpriteBook& book, const std::string& name);
    bool makeField();
    bool makeFieldBursts();
    bool makePede();
    bool makePlayer();
    bool makeBullet();
    bool makeEnemyBurst();
    PixelGrid head(int quarterTurns);
    PixelGrid body(int heading, int frame);
    bool save(const class SheetPicture& sheet, const std::string& name);

    SpriteBook field_;
    SpriteBook pede_;
    SpriteBook player_;
};
