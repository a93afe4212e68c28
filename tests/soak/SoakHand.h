// SoakHand: scripted input for the soak. Each wave attempt the hand takes one of three habits (aim
// at the nearest head, sweep the zone, or stand about careless) and moves the mouse and fire button
// as a player would, at most one pixel per tick.
#pragma once

#include <random>

struct GameObjects;

class SoakHand {
public:
    enum Habit { Aim, Sweep, Careless };
    // What the hand plays with: the mouse, the arrows and Return, or a pad's stick and fire button.
    enum Input { Mouse, Keys, Pad };

    explicit SoakHand(unsigned seed);
    // A new habit for the next attempt at a wave.
    void newAttempt();
    // One tick of input: mouse_pos and mouse_b for the game to read.
    void tick(const GameObjects& game);
    // Lets go of the keys or the pad (outside a wave the game takes their fire as Space).
    void letGo();
    // True with the given chance (per cent); the soak's other random choices.
    bool chance(int perCent);
    // A random number (a seed for the next wave's field).
    unsigned number() { return rng_(); }

    Habit habit = Aim;
    Input input = Mouse;

private:
    void aimTarget(const GameObjects& game);
    // Keys or the pad steer the shooter towards where the hand's pointer would be.
    void steer(const GameObjects& game, bool fire);

    std::mt19937 rng_;
    int x_ = 320;
    int y_ = 420;
    int targetX_ = 320;
    int targetY_ = 420;
    int clock_ = 0;
};
