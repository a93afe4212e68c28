// GameRandom: seeding by the minimal standard generator, then the additive feedback steps.
#include "core/GameRandom.h"

void GameRandom::seed(unsigned value)
{
    // Zero would fill the state with zeros; the C library takes 1 instead.
    std::int32_t word = static_cast<std::int32_t>(value == 0 ? 1 : value);
    state_[0] = word;
    for (int i = 1; i < Degree; ++i) {
        // 16807 * word mod (2^31 - 1), without overflow (Schrage's method).
        const long hi = word / 127773;
        const long lo = word % 127773;
        word = static_cast<std::int32_t>(16807 * lo - 2836 * hi);
        if (word < 0) word += 2147483647;
        state_[static_cast<std::size_t>(i)] = word;
    }
    front_ = Separation;
    rear_ = 0;
    // The first numbers still show the seeding's pattern; they are thrown away.
    for (int i = 0; i < 10 * Degree; ++i) next();
}

int GameRandom::next()
{
    auto& front = state_[static_cast<std::size_t>(front_)];
    const std::uint32_t sum = static_cast<std::uint32_t>(front) + static_cast<std::uint32_t>(state_[static_cast<std::size_t>(rear_)]);
    front = static_cast<std::int32_t>(sum);
    if (++front_ == Degree) front_ = 0;
    if (++rear_ == Degree) rear_ = 0;
    // The lowest bit is the least random: dropped.
    return static_cast<int>(sum >> 1);
}

bool GameRandom::operator==(const GameRandom& other) const
{
    return state_ == other.state_ && front_ == other.front_ && rear_ == other.rear_;
}
