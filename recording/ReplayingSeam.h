// ReplayingSeam: a recorded game played back: seeds, ticks per pass and the input come from the
// recording, and the game's checks are held against the recorded ones. Paced at the clock's speed
// (the player watches, and takes over by moving the pointer or pressing a button or key), or as
// fast as it goes. The recording is only read, so several games may play one back at once.
#pragma once

#include "recording/RecordSeam.h"

class GameReplay;

class ReplayingSeam : public RecordSeam {
public:
    // Plays back tape (not owned, loaded) from its first loop.
    ReplayingSeam(SeamPlace& place, const GameReplay& tape, bool paced);

    bool paced() const override { return paced_; }
    int passTicks() override;
    bool stop() override;
    unsigned seed(unsigned wanted) override;
    void pointer(int& x, int& y) override;
    bool handsOn() const override { return false; }
    int musicVolume(int setting) const override;

private:
    void loopEnds() override;
    void loopBegins(Loop kind) override;
    void marked() override;
    bool flag(unsigned bit, bool live) override;

    void departInLoop(const std::string& what);
    bool playerTookOver();
    int pacedTicks(int limit, bool lastPass);

    const GameReplay& tape_;
    bool paced_;
    int carry_ = 0;       // paced: clock ticks not yet handed out
    int startMouse_ = 0;  // paced: where the real pointer stood when it began
};
