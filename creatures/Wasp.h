// Wasp: the wasp: flies in at the shooter's height, loops round it once and flies off,
// buzzing; from wave 9.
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

class Wasp : public Creature {
public:
    static constexpr int Rows = 8;          // wasp.pcx: eight rows, one per direction of the loop
    static constexpr int FramesPerRow = 8;
    static constexpr int FrameSize = 48;
    static constexpr int LoopLength = 256;  // points of the loop path
    static constexpr int LevelRow = 2;      // flying left
    static constexpr int CastRow = 6;
    static constexpr int Points = 500;

    // One point of the loop: offset from the loop's origin and the frame shown there.
    struct LoopPoint {
        int dx;
        int dy;
        int row;
        int frame;
    };

    // What the wasp sounds like now: nothing, or its buzz, normal or slowed down with the game.
    enum class Buzz { None, Normal, Slow };

    // Loads wasp.pcx, cuts its frames and builds the loop path; inactive.
    Wasp();

    // Entry for a wave: the normal buzz again; from wave 9 on, a wait, then the flight from
    // beyond the right edge.
    // Creature: the wave's view of it.
    void step(MushroomField& field, const Player& player, GameRandom& random) override;
    Kill hits(Bullet& bullet, MushroomField& field, GameRandom& random) override;
    void slowMotionChanged(bool slower) override;
    void leaveWave() override;
    void startWave(int wave, GameRandom& random) override;
    // One creature tick: wait, fly, loop.
    void update(int playerX, int playerY);
    void draw(BITMAP* bmp) override;
    bool touchesPlayer(Player& player) override;
    // A kill by the bullet or an explosion: 500, the kill place in killX/killY, the next entry.
    int shotPoints(Bullet& bullet, GameRandom& random);
    int explosionPoints(MushroomField& field, GameRandom& random);
    // It buzzes while it flies in a wave (from the moment its height is chosen), slowed down while
    // the slow motion last got slower; the wave's sound plays what this says.
    Buzz buzz() const;
    // About screen: still at the cast place, wings beating every 60 ticks; silent.
    void placeInCast() override;
    void animate() override;

    const SpriteFrame& currentFrame() const { return rows[row][frame]; }
    const std::vector<LoopPoint>& loopPath() const { return loop; }

    int x = 0;
    int y = 0;             // -1: the flight height is not chosen yet
    int row = LevelRow;    // current frame: its row and place in the row
    int frame = 0;
    int countdown = 0;
    int entryWait = 0;
    int entries = -1;      // entries so far minus one, kept across games
    int entryWave = 0;
    int loopPos = 0;       // next point of the loop; LoopLength once it has been flown
    bool looping = false;
    int loopOriginX = 0;
    int loopOriginY = 0;
    bool slowBuzz = false;  // the slow motion last got slower
    bool inWave = false;    // between the wave's start and its end
    int killX = 0;
    int killY = 0;
    bool active = false;

private:
    void buildLoop();
    void enter(int wave, GameRandom& random);
    void step(int playerX);
    void levelStep();
    void loopStep();
    int kill(GameRandom& random);
    bool canBeHit() const { return active && entryWait == 0; }

    std::vector<SpriteFrame> rows[Rows];
    PictureHold pictures_;  // what the pointers above show: freed with the last copy
    std::vector<LoopPoint> loop;
};
