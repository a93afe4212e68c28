// Creature: what the wave asks of every creature besides the centipedes: set up, one step, its
// picture, touching the shooter, being shot or caught by an explosion, and its place in the about
// page's cast. The wave reads them in the roster's orders.
#pragma once

#include <allegro.h>

class Bullet;
class GameRandom;
class MushroomField;
class Player;

// A creature's kill in one tick: its points (0: none) and where the points and the explosion show.
struct Kill {
    int points = 0;
    int x = 0;
    int y = 0;
    int kaboomOffset = 0;    // the explosion's offset from (x, y) on both axes
    bool slowsTime = false;  // the kill starts the slow motion
};

class Creature {
public:
    virtual ~Creature() = default;

    virtual void startWave(int wave, GameRandom& random) = 0;
    // One creature step (the wave runs them at the slow motion's pace). Every random number a
    // creature draws comes from the game's generator, in the order the rules fix.
    virtual void step(MushroomField& field, const Player& player, GameRandom& random) = 0;
    virtual void draw(BITMAP* bmp) = 0;
    virtual bool touchesPlayer(Player& player) { return false; }
    // The shot first (it may use up the bullet or move the creature), then the explosions: the
    // order of the two tests is fixed, as the game's course depends on it.
    virtual Kill hits(Bullet& bullet, MushroomField& field, GameRandom& random) = 0;
    // After the kill is scored.
    virtual void afterKill(GameRandom& random) {}
    // The slow motion got a level slower (true) or faster.
    virtual void slowMotionChanged(bool slower) {}
    // The wave is left (won, lost or quit).
    virtual void leaveWave() {}

    // The about page's cast: placed still, then animated.
    virtual void placeInCast() = 0;
    virtual void animate() = 0;
};
