// SoakHand: the habits of the scripted player.
#include "tests/soak/SoakHand.h"

#include <allegro.h>

#include <cstdlib>

#include "gameplay/GameObjects.h"
#include "pede/PedeSwarm.h"
#include "platform/HeldControls.h"
#include "player/Player.h"

// The hand's own generator, seeded once, makes every habit, wander target and number() repeat for
// the same seed.
SoakHand::SoakHand(unsigned seed) : rng_(seed) {}

void SoakHand::newAttempt()
{
    int roll = int(rng_() % 100);
    // A roll of 0..99 gives Aim for 0..59 (60 per cent), Sweep for 60..84 (25) and Careless for
    // 85..99 (15); clearing clock_ restarts the sweep and the careless cycles from their start.
    habit = roll < 60 ? Aim : roll < 85 ? Sweep : Careless;
    clock_ = 0;
}

bool SoakHand::chance(int perCent)
{
    return int(rng_() % 100) < perCent;
}

// Under the nearest head, low in the zone (the bullet leaves the shooter at x + 10).
void SoakHand::aimTarget(const GameObjects& game)
{
    int best = 1 << 30;
    for (const PedeChain& c : game.swarm->chains) {
        // Sideways gap plus height above y 480, so a lower head counts as nearer: a head at (200,
        // 400) with the hand at x 100 scores 96 + 80 = 176. With no chains the old target stays.
        int d = std::abs(c.x - 4 - x_) + (480 - c.y);
        if (d < best) {
            best = d;
            targetX_ = c.x - 4;
        }
    }
    targetY_ = 430;
}

void SoakHand::tick(const GameObjects& game)
{
    ++clock_;
    bool fire = true;
    if (habit == Aim) {
        if (clock_ % 20 == 0) aimTarget(game);
    } else if (habit == Sweep) {
        // x climbs one pixel every 3 ticks through 20..599 and jumps back; y steps through
        // 380..419 once every 50 ticks.
        targetX_ = 20 + (clock_ / 3) % 580;
        targetY_ = 380 + (clock_ / 50) % 40;
    } else {
        // Careless: wanders to a new place now and then and fires only in short bursts.
        if (clock_ % 1500 == 1) {
            targetX_ = int(rng_() % 640);
            targetY_ = 360 + int(rng_() % 100);
        }
        // Fires for the first 300 ticks of every 2000.
        fire = clock_ % 2000 < 300;
    }
    targetX_ = targetX_ < 0 ? 0 : targetX_ > 639 ? 639 : targetX_;
    // At most one pixel per axis per tick towards the target.
    x_ += x_ < targetX_ ? 1 : x_ > targetX_ ? -1 : 0;
    y_ += y_ < targetY_ ? 1 : y_ > targetY_ ? -1 : 0;
    if (input != Mouse) {
        steer(game, fire);
        return;
    }
    // Allegro's packed pointer: x in the high 16 bits, y in the low 16.
    mouse_pos = (x_ << 16) | (y_ & 0xFFFF);
    mouse_b = fire ? 1 : 0;
}

void SoakHand::letGo()
{
    if (input == Mouse) return;
    for (int k : {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_ENTER}) key[k] = 0;
    HeldControls::setPad(PadState());
}

void SoakHand::steer(const GameObjects& game, bool fire)
{
    // The mouse button is released so that only the keys or the pad fire.
    mouse_b = 0;
    int dx = x_ - game.player->x;
    int dy = y_ - game.player->y;
    if (input == Keys) {
        // A dead zone of 2 pixels either way keeps the keys from flickering around the target.
        key[KEY_LEFT] = dx < -2;
        key[KEY_RIGHT] = dx > 2;
        key[KEY_UP] = dy < -2;
        key[KEY_DOWN] = dy > 2;
        key[KEY_ENTER] = fire;
        return;
    }
    PadState pad;
    // Within 32 pixels the stick leans in proportion (dx 10 gives 10000); beyond that it is pushed
    // fully over.
    pad.stickX = dx < -32 ? -32768 : dx > 32 ? 32767 : dx * 1000;
    pad.stickY = dy < -32 ? -32768 : dy > 32 ? 32767 : dy * 1000;
    pad.fire = fire;
    HeldControls::setPad(pad);
}
