// Spider: the spider: walks down the field from above the top edge, plants mushrooms, kills the
// shooter on contact and is worth more the lower it is shot; from wave 2.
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

class Spider : public Creature {
public:
    static constexpr int FrameW = 32;
    static constexpr int FrameH = 24;
    static constexpr int FrameCount = 8;
    static constexpr int WaitY = -52;  // where it waits, wholly above the top edge

    // Loads spider.pcx and cuts its frames; inactive.
    Spider();

    // Creature: the wave's view of it.
    void step(MushroomField& field, const Player& player, GameRandom& random) override;
    Kill hits(Bullet& bullet, MushroomField& field, GameRandom& random) override;
    void afterKill(GameRandom& random) override;
    void startWave(int wave, GameRandom& random) override;
    // A new column above the top edge and a new long wait (after a kill or a finished walk).
    void respawn(GameRandom& random);
    // One creature tick: wait, step down, plant.
    void update(MushroomField& field, GameRandom& random);
    void draw(BITMAP* bmp) override;
    bool touchesPlayer(Player& player) override;
    // Depth points when the bullet meets the spider (the bullet is used up), else 0.
    int shotPoints(Bullet& bullet);
    // Depth points when a toadstool explosion touches the spider, else 0.
    int explosionPoints(MushroomField& field);
    // About screen: its place in the cast and one tick of its animation there.
    void placeInCast() override;
    void animate() override;

    // Points for a kill with the sprite's top edge at y: 150 per full 96 pixels down.
    static int depthPoints(int y);

    std::vector<SpriteFrame> frames;
    PictureHold pictures_;  // what the pointers above show: freed with the last copy
    int currentFrame = 0;
    int x = 0;
    int y = 0;
    int countdown = 0;
    int stepDelay = 20;
    bool active = false;

private:
    const SpriteFrame& frame() const { return frames[currentFrame]; }
};
