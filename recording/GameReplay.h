// GameReplay: a recorded game read back and checked whole before it is trusted, then handed out to
// the game's loops through RecordSeam: random seeds, ticks per pass and the input as it was read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "recording/RecordingCodec.h"

class GameReplay {
public:
    // One change of the input at a position of its loop (2 x ticks between ticks, 2 x tick + 1 in one).
    // Small on purpose: a long game holds millions of them.
    struct Change {
        int position = 0;
        std::int16_t dx = 0;
        std::int16_t dy = 0;
        std::uint8_t flags = 0;
        bool pointer = false;  // a pointer move by (dx, dy), else the flags in `flags` changed
    };
    struct Loop {
        int kind = 0;
        int ticks = 0;
        int lastPassStart = 0;
        std::uint32_t check = 0;
        std::vector<Change> changes;
        std::vector<int> passEnds;  // positions of changes read between passes, before the last pass
        std::vector<std::uint32_t> marks;  // a wave's checks after each MarkTicks of its ticks
    };

    // What a recording may hold at most. A real game is far below each; past them it is damage,
    // and the decoded recording stays within a few hundred megabytes (see the README).
    static constexpr long MostTicks = 1L << 23;                     // 2 hours 20 minutes of play
    static constexpr long MostChanges = MostTicks + MostTicks / 8;  // about one look at the input a tick
    static constexpr int MostDelta = 32767;                         // a pointer move, in pixels
    static constexpr int MostWave = 1000000;
    static constexpr long MostScore = 1L << 30;
    static constexpr int MostEntries = 1 << 24;                     // the wasp's entries before a game

    // Reads a recording; false, with the reason in `problem`, for anything that is not a whole
    // recording of this version (nothing of it is kept then).
    bool load(const std::vector<unsigned char>& bytes, std::string& problem);

    // The result stored with the recording.
    int score = 0;
    int wave = 0;
    long ticks = 0;
    int ending = 0;
    int version = 0;
    // What the game began with (a version 1 recording: a fresh program's defaults).
    GameStart start;

    const std::vector<Loop>& loops() const { return loops_; }
    const std::vector<unsigned>& seeds() const { return seeds_; }

    // Where a game played back stands in the recording: a value kept with the game, so the
    // recording itself is only read and any number of games may play it back at once.
    struct Cursor {
        std::size_t loopAt = 0;
        std::size_t changeAt = 0;
        std::size_t endAt = 0;  // the first pass end whose change is still to be read
        std::size_t seedAt = 0;
        std::size_t markAt = 0;
    };

    // The next loop, which must be of this kind; false when it is not (or none is left).
    bool nextLoop(Cursor& at, int kind) const;
    const Loop* current(const Cursor& at) const { return at.loopAt < loops_.size() ? &loops_[at.loopAt] : nullptr; }
    // How many ticks the next pass may run from `ticks` into the current loop (0: read first).
    int passLimit(const Cursor& at, int ticks) const;
    // Applies the current loop's changes up to `position` to the input state.
    void applyUpTo(Cursor& at, int position, int& x, int& y, unsigned& flags) const;
    // The current loop's next check mark; false when it has no more.
    bool nextMark(Cursor& at, std::uint32_t& check) const;
    // The next random seed; false when none is left.
    bool nextSeed(Cursor& at, unsigned& value) const;
    // Every loop and random seed used.
    bool allUsed(const Cursor& at) const { return at.loopAt + 1 >= loops_.size() && at.seedAt == seeds_.size(); }

private:
    // The last pointer move of a loop, from which the next one is told.
    struct Motion {
        unsigned step = 0;
        int dx = 0;
        int dy = 0;
    };

    bool readHeader(const std::vector<unsigned char>& bytes, std::size_t& at, std::size_t end, std::string& problem);
    bool closeLoop(std::uint64_t ticks, std::uint64_t lastPass, std::uint32_t check, std::string& problem);
    bool readEvents(const std::vector<unsigned char>& bytes, std::size_t at, std::size_t end, std::string& problem);
    bool addChange(Change change, unsigned step, std::string& problem);
    bool addMove(const unsigned char* event, Motion& motion, std::string& problem);

    std::vector<Loop> loops_;
    std::vector<unsigned> seeds_;
    long changeCount_ = 0;
    long changeLimit_ = 0;
};
