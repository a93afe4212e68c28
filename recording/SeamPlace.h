// SeamPlace: where a game stands at the recording seam: the loop it is in and how far, the input as
// the game last read it, the running check, and (in a replay) how far it has read its recording.
// A plain value, part of the game's own, so a snapshot goes on from the same place.
#pragma once

#include <cstdint>

#include "recording/GameReplay.h"
#include "recording/RecordingCodec.h"

struct SeamPlace {
    int kind = 0;               // the current loop's kind (RecordSeam::Loop)
    int loopTicks = 0;          // ticks the loop has run
    int lastPassStart = 0;      // where its last pass began
    int ticksRun = 0;           // ticks of the loop stepped through tickBegins
    int tickIndex = 0;          // the tick being stepped
    bool inTick = false;
    std::uint32_t loopCheck = RecordingCodec::FoldStart;
    long totalTicks = 0;        // ticks of every loop since the game began
    int pointerX = 0;           // the pointer and the flags as the game last read them
    int pointerY = 0;
    unsigned flags = 0;
    int idlePasses = 0;         // a replay's passes in a row that found no ticks to run
    GameReplay::Cursor tape;    // a replay's place in its recording

    // Where input read now is placed in the loop: 2 x ticks between ticks, 2 x tick + 1 in one.
    int position() const { return inTick ? 2 * tickIndex + 1 : 2 * loopTicks; }
    // A new loop of this kind: its counters start again.
    void startLoop(int k)
    {
        kind = k;
        loopTicks = lastPassStart = ticksRun = tickIndex = 0;
        inTick = false;
        loopCheck = RecordingCodec::FoldStart;
        idlePasses = 0;
    }
};
