// FramePacer: the refresh-period decision, the shared pacer, the present calls and their count.
#include "platform/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdio>
#include <cstdlib>

#include "platform/BackBuffer.h"
#include "platform/DisplayMode.h"
#include "platform/HeldControls.h"

FramePacer::FramePacer(int refreshRate, Clock clock)
    : clock_(std::move(clock)), period_(1000000 / rateFor(refreshRate))
{
}

bool FramePacer::due()
{
    std::int64_t now = clock_();
    if (started_ && now < next_) return false;
    // Keep the rhythm (next_ += period) unless a whole period has been missed: then start afresh.
    next_ = (started_ && now < next_ + period_) ? next_ + period_ : now + period_;
    started_ = true;
    return true;
}

std::int64_t FramePacer::microsUntilDue() const
{
    if (!started_) return 0;
    std::int64_t left = next_ - clock_();
    return left > 0 ? left : 0;
}

int FramePacer::rateFor(int reported)
{
    return (reported >= 24 && reported <= 360) ? reported : DefaultRate;
}

std::int64_t FramePacer::steadyMicros()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {

FramePacer SharedPacer(FramePacer::DefaultRate, FramePacer::steadyMicros);
long ShownCount = 0;

// With SCOLOPENDRA_FRAME_STATS set, a line "frames N at T ms" goes to stderr about once a
// second of presenting, for tools/measure-frames.sh.
void countPresent()
{
    ++ShownCount;
    static const bool report = std::getenv("SCOLOPENDRA_FRAME_STATS") != nullptr;
    if (!report) return;
    static std::int64_t nextReport = 0;
    std::int64_t ms = FramePacer::steadyMicros() / 1000;
    if (ms < nextReport) return;
    nextReport = ms + 1000;
    std::fprintf(stderr, "frames %ld at %lld ms\n", ShownCount, static_cast<long long>(ms));
}

} // namespace

void pacePresents(int refreshRate)
{
    SharedPacer = FramePacer(refreshRate, FramePacer::steadyMicros);
}

bool frameDue()
{
    return SharedPacer.due();
}

void sleepUntilPollOrFrame()
{
    std::int64_t wait = std::min(SharedPacer.microsUntilDue(), InputPollMicros);
    if (wait > 0) std::this_thread::sleep_for(std::chrono::microseconds(wait));
}

// Without a display (headless play) nothing is put anywhere.
void presentFrame()
{
    HeldControls::settle();
    if (!screen) return;
    DisplayMode::show(backBuffer(), false);
    countPresent();
}

long framesShown()
{
    return ShownCount;
}
