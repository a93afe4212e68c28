// Slug: the slug: crawls across an upper row, harmless; a hit starts the slow motion; from wave 5.
#pragma once

#include <allegro.h>

class BulletList;
class MushroomField;
class Player;

class Slug {
public:
    // Loads slug.pcx and cuts its frames; inactive.
    Slug();
    ~Slug();
    Slug(const Slug&) = delete;
    Slug& operator=(const Slug&) = delete;

    void startWave(int wave);
    // One creature tick: wait, crawl.
    void update();
    void draw(BITMAP* bmp);
    // True when the bullet kills the slug (the bullet is used up).
    bool shotHit(BulletList& bullets);
    // True when a toadstool explosion kills the slug.
    bool explosionHit(MushroomField& field);
    void placeInCast();
    void animate();

    int x = 0;
    int y = 0;
    bool active = false;
};
