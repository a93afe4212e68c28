// GameRandom: the game's own random numbers, a value that is copied with the game. It draws the
// same numbers as the GNU C library's rand() for every seed (its additive feedback generator with
// 31 words of state), so games recorded with rand() replay unchanged, and a recording made here
// replays alike whatever C library the game is built with.
#pragma once

#include <array>
#include <cstdint>

class GameRandom {
public:
    // The largest number next() returns, as RAND_MAX.
    static constexpr int Max = 2147483647;

    // Seeded with 1, as rand() is before any srand().
    GameRandom() { seed(1); }
    explicit GameRandom(unsigned value) { seed(value); }

    // Starts the sequence that srand(value) starts.
    void seed(unsigned value);
    // The next number, 0 ... Max, as rand() draws it.
    int next();

    bool operator==(const GameRandom& other) const;
    bool operator!=(const GameRandom& other) const { return !(*this == other); }

private:
    static constexpr int Degree = 31;     // words of state
    static constexpr int Separation = 3;  // distance of the two taps

    std::array<std::int32_t, Degree> state_{};
    int front_ = Separation;  // the tap that is added to and read
    int rear_ = 0;            // the tap added to it
};
