// RecordingSeam: a game played and written down as it goes: every seed, every loop's ticks and
// check, the check marks, and each change of the input at the position it was read.
#pragma once

#include "recording/RecordSeam.h"

class GameRecorder;

class RecordingSeam : public RecordSeam {
public:
    // Records into recorder (not owned) from the game's first loop on.
    RecordingSeam(SeamPlace& place, GameRecorder& recorder);

    bool stop() override;
    unsigned seed(unsigned wanted) override;
    void pointer(int& x, int& y) override;

private:
    void loopEnds() override;
    void loopBegins(Loop kind) override;
    void marked() override;
    bool flag(unsigned bit, bool live) override;

    GameRecorder& recorder_;
};
