// Wasp: the wasp: flies in at the shooter's height, loops round it once and flies off,
// buzzing; from wave 9.
#pragma once

#include <allegro.h>

class BulletList;
class MushroomField;
class Player;

class Wasp {
public:
    // Loads wasp.pcx, cuts its frames, builds the loop path and loads both buzz samples; inactive.
    Wasp();
    ~Wasp();
    Wasp(const Wasp&) = delete;
    Wasp& operator=(const Wasp&) = delete;

    void startWave(int wave);
    // One creature tick: wait, fly, loop, keep the buzz going.
    void update(int playerX, int playerY);
    void draw(BITMAP* bmp);
    bool touchesPlayer(Player& player);
    int shotPoints(BulletList& bullets);
    int explosionPoints(MushroomField& field);
    // The buzz: stopped when the wave ends; slow or normal as the slow motion steps.
    void stopBuzz();
    void useSlowBuzz();
    void useNormalBuzz();
    void placeInCast();
    void animate();

    int x = 0;
    int y = 0;
    int killX = 0;
    int killY = 0;
    bool active = false;
};
