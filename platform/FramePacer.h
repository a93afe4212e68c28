// FramePacer: lets a loop put at most one frame per display refresh on the screen, and counts them.
#pragma once

#include <allegro.h>

#include <cstdint>
#include <functional>

// Loops keep stepping on every pass (ticks, input, per-pass rules) and ask due() whether this
// pass should also compose a frame and show it. The first call is always due; after that one
// frame per refresh period of the clock, keeping the display's rhythm.
class FramePacer {
public:
    // Monotonic time in microseconds.
    using Clock = std::function<std::int64_t()>;

    static constexpr int DefaultRate = 60;

    FramePacer(int refreshRate, Clock clock);

    // True when a new refresh period has begun since the last due frame; a true answer uses it up.
    bool due();
    std::int64_t period() const { return period_; }
    // Microseconds until the next frame is due (0 when one is due now).
    std::int64_t microsUntilDue() const;

    // The rate to pace at: the display's own, or 60 when it reports none (0) or nothing sensible.
    static int rateFor(int reported);
    // steady_clock in microseconds.
    static std::int64_t steadyMicros();

private:
    Clock clock_;
    std::int64_t period_;
    std::int64_t next_ = 0;
    bool started_ = false;
};

// The pacer all screens share; pacePresents sets it to the display's rate once the mode is set.
void pacePresents(int refreshRate);
// True when the current pass should compose and show a frame (one per refresh).
bool frameDue();
// Allegro takes in X input every 10 ms; a loop that looks at the keys and the mouse every 5 ms
// sees every state it shows, while waking a fifth as often as a loop of rest(1) passes.
constexpr std::int64_t InputPollMicros = 5000;
// Sleeps until the next input poll or the next frame, whichever comes first: for a loop that
// runs all ticks elapsed since its last pass and shows a frame when one is due.
void sleepUntilPollOrFrame();
// Puts BackBuffer on the screen in one blit, scaled to the display (DisplayMode).
void presentFrame();
// Frames put on the screen since start-up.
long framesShown();
