// Butterfly: the butterfly: flutters over the field in eight directions and turns mushrooms
// into granite rock; from wave 7.
#pragma once

#include <allegro.h>

class BulletList;
class MushroomField;
class Player;

class Butterfly {
public:
    // Loads butterfly.pcx and cuts its frames; inactive.
    Butterfly();
    ~Butterfly();
    Butterfly(const Butterfly&) = delete;
    Butterfly& operator=(const Butterfly&) = delete;

    void startWave(int wave);
    // One creature tick: wait, flutter, turn mushrooms to rock.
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
