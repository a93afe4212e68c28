// GameRecorder: writes down a game as it is played, in the compact form a replay needs: every random
// seed, and per loop the ticks it ran and each change of the input it read, at the tick it was read.
#pragma once

#include <cstdint>
#include <vector>

#include "recording/RecordingCodec.h"

class GameRecorder {
public:
    // How a recorded game ended.
    enum Ending { Unfinished = 0, Over = 1, Quit = 2 };

    // start: what the game began with (kept in the recording's header).
    explicit GameRecorder(GameStart start = GameStart());

    void seed(unsigned value);
    // A check mark: the wave's check after its MarkTicks-th, 2 x MarkTicks-th ... tick.
    void mark(std::uint32_t check);
    // A loop of the game begins (its kind, see RecordSeam::Loop); positions start again at 0.
    void openLoop(int kind);
    // The loop ran `ticks` ticks, the last pass from lastPassStart on; check sums up its state.
    void closeLoop(int ticks, int lastPassStart, std::uint32_t check);
    // Input read at a position of the current loop (2 x ticks between ticks, 2 x tick + 1 in one).
    void pointer(int position, int dx, int dy);
    void toggle(int position, unsigned flags);

    // The whole recording: header with the result, the events, the checksum.
    std::vector<unsigned char> finish(int score, int wave, Ending ending) ;
    // Bytes of events so far.
    std::size_t size() const { return events_.size(); }
    long ticks() const { return ticks_; }

private:
    unsigned step(int position);
    void flushRepeats();
    void endRun();

    void append(const unsigned char* bytes, int length);

    GameStart start_;
    std::vector<unsigned char> events_;
    int lastPosition_ = 0;
    long ticks_ = 0;
    // The last pointer move: its step and (dx, dy), from which the next one is told.
    unsigned lastStep_ = 0;
    int lastDx_ = 0;
    int lastDy_ = 0;
    // The last event if it can be repeated (a steady move or a PointerStep), and its repeats due.
    unsigned char repeatable_[2] = {0, 0};
    int repeatableLength_ = 0;
    unsigned repeats_ = 0;
};
