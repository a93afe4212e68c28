// Spider: the spider: walks down the field from above the top edge, plants mushrooms, kills the
// shooter on contact and is worth more the lower it is shot; from wave 2.
#pragma once

#include <allegro.h>

class BulletList;
class MushroomField;
class Player;

class Spider {
public:
    // Loads spider.pcx and cuts its frames; inactive.
    Spider();
    ~Spider();
    Spider(const Spider&) = delete;
    Spider& operator=(const Spider&) = delete;

    void startWave(int wave);
    // A new column above the top edge and a new long wait (after a kill or a finished walk).
    void respawn();
    // One creature tick: wait, step down, plant.
    void update(MushroomField& field);
    void draw(BITMAP* bmp);
    bool touchesPlayer(Player& player);
    // Depth points when the bullet meets the spider (the bullet is used up), else 0.
    int shotPoints(BulletList& bullets);
    // Depth points when a toadstool explosion touches the spider, else 0.
    int explosionPoints(MushroomField& field);
    // About screen: its place in the cast and one tick of its animation there.
    void placeInCast();
    void animate();

    int x = 0;
    int y = 0;
    bool active = false;
};
