// Slug: the slug: crawls across an upper row, harmless; a hit starts the slow motion; from wave 5.
#pragma once

#include <allegro.h>

#include <vector>

#include "creatures/Creature.h"
#include "sprites/PictureHold.h"
#include "sprites/SpriteFrame.h"

class Bullet;
class GameRandom;
class MushroomField;

class Slug : public Creature {
public:
    static constexpr int FrameSize = 32;
    static constexpr int FrameCount = 9;

    // Loads slug.pcx and cuts its frames; inactive.
    Slug();

    // Creature: the wave's view of it.
    void step(MushroomField& field, const Player& player, GameRandom& random) override;
    Kill hits(Bullet& bullet, MushroomField& field, GameRandom& random) override;
    void startWave(int wave, GameRandom& random) override;
    // One creature tick: wait, crawl.
    void update(GameRandom& random);
    void draw(BITMAP* bmp) override;
    // True when the bullet kills the slug (the bullet is used up).
    bool shotHit(Bullet& bullet);
    // True when a toadstool explosion kills the slug.
    bool explosionHit(MushroomField& field);
    void placeInCast() override;
    void animate() override;

    std::vector<SpriteFrame> frames;
    PictureHold pictures_;  // what the pointers above show: freed with the last copy
    int currentFrame = 0;
    int x = 0;
    int y = 0;
    int countdown = 0;
    int entryWait = 0;
    int entryWave = 0;
    bool active = false;

private:
    // A new crossing: a wait, then from off the left edge along one of the upper rows.
    void enter(int wave, GameRandom& random);
    // In play and visible: the kill tests may hit it.
    bool hittable() const { return active && entryWait == 0; }
    const SpriteFrame& frame() const { return frames[currentFrame]; }
};
