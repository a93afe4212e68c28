// Fixture pictures and helpers for the centipede tests: fully opaque pictures for the swarm, the
// field, the bullet and the player, and a fixture that owns one of each game object.
#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include "core/GameRandom.h"
#include "field/MushroomField.h"
#include "pede/PedeSwarm.h"
#include "player/Player.h"
#include "sprites/Bullet.h"
#include "tests/support/TestSupport.h"

// Colours of the fixture head and body sheets (both fully opaque).
int headColour();
int bodyColour();

// Writes pedeHead.pcx, pedeBody.pcx and every picture the field, bullet and player load.
void writePedeTestPictures();

// A walking chain with its head at (x, y) moving dx and n segments laid out straight behind it,
// exactly as a wave start lays out its chains; countdown 1, so the next update steps it.
PedeChain layChain(int x, int y, int dx, int n);

class SwarmTest : public ::testing::Test {
protected:
    SwarmTest();
    ~SwarmTest() override;

    // n steps of every chain, however long their countdowns are; true when any step reported
    // the dark green zone.
    bool steps(int n);
    // The only chain (fails the test when there is not exactly one).
    PedeChain& only();
    // Places the bullet's top-left at (x, y), flying.
    void bulletAt(int x, int y);

    TempDir dir;
    GameRandom random;  // the generator every step under test draws from
    MushroomField* field = nullptr;
    PedeSwarm* swarm = nullptr;
    Bullet* bullet = nullptr;
    Player* player = nullptr;
};
