// Butterfly: the butterfly: flutters over the field in eight directions and turns mushrooms
// into granite rock; from wave 7.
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

class Butterfly : public Creature {
public:
    static constexpr int Headings = 8;      // butterfly.pcx: one row per heading
    static constexpr int FramesPerRow = 8;
    static constexpr int FrameSize = 32;
    static constexpr int Down = 2;          // the heading of every entry
    static constexpr int CastRow = 4;
    static constexpr int Points = 500;
    // One pixel step per heading: 0 left, then 45 degrees anticlockwise on the screen each.
    static const int StepX[Headings];
    static const int StepY[Headings];

    // Loads butterfly.pcx and cuts its frames; inactive.
    Butterfly();

    // Entry for a wave: from wave 7 on, a wait, then in at the top near the middle.
    // Creature: the wave's view of it.
    void step(MushroomField& field, const Player& player, GameRandom& random) override;
    Kill hits(Bullet& bullet, MushroomField& field, GameRandom& random) override;
    void startWave(int wave, GameRandom& random) override;
    // One creature tick: wait, flutter, turn mushrooms to rock.
    void update(MushroomField& field, GameRandom& random);
    void draw(BITMAP* bmp) override;
    bool touchesPlayer(Player& player) override;
    // A kill by the bullet or an explosion: 500, the kill place in killX/killY, the next entry.
    int shotPoints(Bullet& bullet, GameRandom& random);
    int explosionPoints(MushroomField& field, GameRandom& random);
    // About screen: facing right at the cast place, flapping every 20 ticks after 60.
    void placeInCast() override;
    void animate() override;

    const SpriteFrame& currentFrame() const { return rows[heading][frame]; }

    int x = 0;
    int y = 0;
    int heading = Down;
    int baseHeading = Down;  // set by the border rule; random turns stay within three of it
    int frame = 0;           // place of the current frame in the row of heading
    int stepCount = 0;
    int countdown = 0;
    int entryWait = 0;
    int entryWave = 0;
    int killX = 0;
    int killY = 0;
    bool active = false;

private:
    void enter(int wave, GameRandom& random);
    void step(MushroomField& field, GameRandom& random);
    void petrifyUnder(MushroomField& field, GameRandom& random);
    void keepOffBorders();
    void turnAtRandom(GameRandom& random);
    void face(int newHeading);
    int kill(GameRandom& random);
    bool canBeHit() const { return active && entryWait == 0; }

    std::vector<SpriteFrame> rows[Headings];
    PictureHold pictures_;  // what the pointers above show: freed with the last copy
};

// The base heading the screen's border band sends a butterfly at (x, y) to; -1 away from the band.
int butterflyBorderHeading(int x, int y);
// The change of heading (-1, 0, +1) of a random turn with draw g (0..9) when the heading is k
// steps anticlockwise of the base (k = 0..7): turns lean back towards the base.
int butterflyTurn(int k, int g);
