// Dragonfly: the dragonfly: bounces diagonally down the field and back up, planting red
// toadstools in the lower half; from wave 3.
#pragma once

#include <allegro.h>

class BulletList;
class MushroomField;
class Player;

class Dragonfly {
public:
    // Loads dragonfly.pcx and cuts its frames; inactive.
    Dragonfly();
    ~Dragonfly();
    Dragonfly(const Dragonfly&) = delete;
    Dragonfly& operator=(const Dragonfly&) = delete;

    // Entry for a wave with the number of red toadstools it may plant.
    void startWave(int poisonCount, int wave);
    // One creature tick: wait, fly, bounce, plant.
    void update(MushroomField& field);
    void draw(BITMAP* bmp);
    bool touchesPlayer(Player& player);
    int shotPoints(BulletList& bullets);
    int explosionPoints(MushroomField& field);
    void placeInCast();
    void animate();

    int x = 0;
    int y = 0;
    int killX = 0;
    int killY = 0;
    bool active = false;
};
