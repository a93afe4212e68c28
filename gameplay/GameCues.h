// GameCues: the effects the game's course has asked for since they were last played. The rules
// only name them here; the game's sound plays them, so stepping a game (a replay run ahead,
// a snapshot put back) never touches the mixer.
#pragma once

#include <array>

struct GameCues {
    enum Effect : unsigned char { Fire, BulletHit, MushroomExplode, PoisonExplode, PlayerExplode, Ding };
    // More than this between two plays are not heard: each new effect of a kind cuts the last anyway.
    static constexpr int Most = 32;

    void add(Effect effect)
    {
        if (count < Most) effects[static_cast<std::size_t>(count++)] = effect;
    }

    std::array<Effect, Most> effects{};
    int count = 0;
};
