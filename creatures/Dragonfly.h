// Dragonfly: the dragonfly: bounces diagonally down the field and back up, planting red
// toadstools in the lower half; from wave 3.
#pragma once

#include <allegro.h>

#include <vector>

#include "creatures/Creature.h"
#include "sprites/PictureHold.h"
#include "sprites/SpriteFrame.h"

class Bullet;
class GameRandom;
class MushroomField;
class Player;

class Dragonfly : public Creature {
public:
    static constexpr int FrameSize = 32;
    static constexpr int RowCount = 8;
    static constexpr int FramesPerRow = 2;
    static constexpr int KillPoints = 500;

    // Loads dragonfly.pcx and cuts its frames; inactive.
    Dragonfly();

    // Entry for a wave with the number of red toadstools it may plant.
    // Creature: the wave's view of it.
    void step(MushroomField& field, const Player& player, GameRandom& random) override;
    Kill hits(Bullet& bullet, MushroomField& field, GameRandom& random) override;
    void startWave(int wave, GameRandom& random) override;
    void startWave(int poisonCount, int wave, GameRandom& random);
    // One creature tick: wait, fly, bounce, plant.
    void update(MushroomField& field, GameRandom& random);
    void draw(BITMAP* bmp) override;
    bool touchesPlayer(Player& player) override;
    int shotPoints(Bullet& bullet, GameRandom& random);
    int explosionPoints(MushroomField& field, GameRandom& random);
    void placeInCast() override;
    void animate() override;

    // The sheet row that faces the diagonal (dx, dy).
    static int rowFor(int dx, int dy);

    std::vector<SpriteFrame> rows[RowCount];
    PictureHold pictures_;  // what the pointers above show: freed with the last copy
    int currentRow = 0;
    int currentFrame = 0;
    int x = 0;
    int y = 0;
    int dx = 1;
    int dy = 1;
    int countdown = 0;
    int entryWait = 0;
    int poisonLeft = 0;
    bool plantedThisPass = false;
    int entryWave = 0;
    bool active = false;
    int killX = 0;
    int killY = 0;

private:
    // A new flight: a wait, then in at the top of the right half; inactive with nothing left to plant.
    void enter(int poisonCount, int wave, GameRandom& random);
    void step(MushroomField& field, GameRandom& random);
    // Turns at random, off the side edges and at the bottom of its flight; true when it turned.
    bool steer(GameRandom& random);
    void tryPlanting(MushroomField& field, GameRandom& random);
    // A kill: the place for the score, then a new flight with the same toadstools left.
    int kill(GameRandom& random);
    bool hittable() const { return active && entryWait == 0; }
    const SpriteFrame& frame() const { return rows[currentRow][currentFrame]; }
};
