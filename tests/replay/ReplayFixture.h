// ReplayFixture: the real game objects, pictures and fonts in a temporary folder and the sound library
// running silently: what whole headless games need.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/GameObjects.h"
#include "gameplay/ReplayRun.h"
#include "tests/support/TestSupport.h"

class ReplayFixture : public ::testing::Test {
protected:
    ReplayFixture();
    ~ReplayFixture() override;

    // A whole game played by the soak hand with this seed, quitting after about `quitAfter` ticks.
    std::vector<unsigned char> playGame(unsigned seed, long quitAfter);
    ReplayOutcome replay(const std::vector<unsigned char>& recording);

    TempDir dir;
    GameObjects game;
};

// The short game kept as a fixture: when a rule of the game changes on purpose, it no longer
// replays; record it again (ReplayTest's RecordFixture) and say why in the commit.
inline const char* const FixtureFile = REPLAY_FIXTURES "/short-game.rec";
// A hand that plays beyond wave 9 (the wasp's first wave) before it loses its last life.
constexpr unsigned WaveNineSeed = 15;

// Reads a whole file (empty when it cannot).
std::vector<unsigned char> readBytes(const std::string& path);
