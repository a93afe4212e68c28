// GameFixture: every game object built from the real game pictures in a temporary folder, the
// sound library running silently with the real samples, and helpers to lay out a wave by hand.
#pragma once

#include <gtest/gtest.h>

#include "field/MushroomField.h"
#include "gameplay/GameObjects.h"
#include "gameplay/WaveLoop.h"
#include "gameplay/GameSoundtrack.h"
#include "pede/PedeSwarm.h"
#include "player/Player.h"
#include "recording/LiveSeam.h"
#include "sprites/Bullet.h"
#include "sprites/KaboomList.h"
#include "tests/support/TestSupport.h"
#include "text/TextFx.h"

class GameFixture : public ::testing::Test {
protected:
    GameFixture();
    ~GameFixture() override;

    // A chain with its head at (x, y) walking right and n segments in a row behind it.
    PedeChain& addChain(int x, int y, int n);
    // The bullet flying with its top-left at (x, y).
    void bulletAt(int x, int y);
    // The player's fire button held or released (the left mouse button).
    void holdFire(bool held);
    // Runs n ticks of the loop, each heard as a pass of its own.
    void ticks(int n);

    TempDir dir;
    GameObjects game;
    LiveSeam seam;
    WaveLoop* loop = nullptr;
    GameSoundtrack sound;
};
