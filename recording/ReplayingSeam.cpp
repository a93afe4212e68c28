// ReplayingSeam: the recording handed out pass by pass, its checks compared, its departures named.
#include "recording/ReplayingSeam.h"

#include <allegro.h>

#include <algorithm>
#include <climits>

#include "platform/HeldControls.h"
#include "platform/QuitSignal.h"
#include "platform/TickClock.h"
#include "recording/GameReplay.h"

namespace {

// A replay that asks this many passes in a row at the end of a loop has left its recording.
const int MostIdlePasses = 1000;

bool playerInterrupts(int startMouse)
{
    if (mouse_needs_poll()) poll_mouse();
    return mouse_pos != startMouse || mouse_b != 0 || keypressed() || HeldControls::anyHeld();
}

} // namespace

ReplayingSeam::ReplayingSeam(SeamPlace& place, const GameReplay& tape, bool paced)
    : RecordSeam(place), tape_(tape), paced_(paced)
{
    if (paced_) {
        if (mouse_needs_poll()) poll_mouse();
        startMouse_ = mouse_pos;
    }
    if (!tape_.current(place_.tape) || tape_.current(place_.tape)->kind != Game)
        depart("the recording does not begin with a game");
}

void ReplayingSeam::departInLoop(const std::string& what)
{
    depart("the replay departs from its recording in loop " + std::to_string(place_.tape.loopAt) + " (" +
           loopName(place_.kind) + "): " + what);
}

// A paced replay ends when the player takes over.
bool ReplayingSeam::playerTookOver()
{
    if (!playerInterrupts(startMouse_)) return false;
    departByPlayer("the player took over");
    return true;
}

// Paced: hands out the clock's ticks up to limit. The last pass of a loop runs whole, as it did when
// it was played: the loop may end right after it (the pause does, on the look before its last
// pass), so it waits here for the clock instead of coming back with fewer ticks.
int ReplayingSeam::pacedTicks(int limit, bool lastPass)
{
    carry_ += takeClockTicks();
    while (lastPass && carry_ < limit) {
        if (quitRequested() || playerTookOver()) return 0;
        carry_ += takeClockTicks();
    }
    int n = std::min(carry_, limit);
    carry_ -= n;
    return n;
}

int ReplayingSeam::passTicks()
{
    if (!problem().empty()) return 0;
    if (paced_ && playerTookOver()) return 0;
    const GameReplay::Loop* loop = tape_.current(place_.tape);
    int limit = tape_.passLimit(place_.tape, place_.loopTicks);
    if (limit == 0) {
        if (++place_.idlePasses > MostIdlePasses) departInLoop("the game wants more ticks than were recorded");
        if (paced_) rest(1);
        return 0;
    }
    place_.idlePasses = 0;
    int n = paced_ ? pacedTicks(limit, place_.loopTicks >= loop->lastPassStart) : limit;
    place_.loopTicks += n;
    place_.totalTicks += n;
    return n;
}

void ReplayingSeam::loopEnds()
{
    const GameReplay::Loop* loop = tape_.current(place_.tape);
    if (!problem().empty() || !loop) return;
    tape_.applyUpTo(place_.tape, INT_MAX, place_.pointerX, place_.pointerY, place_.flags);
    if (place_.loopTicks != loop->ticks)
        departInLoop("it ran " + std::to_string(place_.loopTicks) + " ticks where " + std::to_string(loop->ticks) +
                     " were recorded");
    else if (closingCheck() != loop->check)
        departInLoop("the score or the state of the game differs");
}

void ReplayingSeam::loopBegins(Loop kind)
{
    if (problem().empty() && !tape_.nextLoop(place_.tape, kind))
        depart(std::string("the replay departs from its recording: the game began a ") + loopName(kind) +
               " where the recording has none after loop " + std::to_string(place_.tape.loopAt));
}

void ReplayingSeam::marked()
{
    std::uint32_t recorded = 0;
    if (tape_.version == RecordingCodec::FirstVersion || !problem().empty()) return;
    if (!tape_.nextMark(place_.tape, recorded))
        departInLoop("it runs past the last check mark, at tick " + std::to_string(place_.ticksRun));
    else if (recorded != place_.loopCheck)
        departInLoop("the score or the state of the game differs at tick " + std::to_string(place_.ticksRun));
}

bool ReplayingSeam::stop()
{
    loopEnds();
    if (!tape_.allUsed(place_.tape))
        depart("the game ended before its recording did, in loop " + std::to_string(place_.tape.loopAt) + " (" +
               loopName(place_.kind) + ")");
    place_.kind = Game;  // outside a game no loop is running
    return problem().empty();
}

unsigned ReplayingSeam::seed(unsigned wanted)
{
    unsigned value = wanted;
    if (!tape_.nextSeed(place_.tape, value)) departInLoop("the random generator is seeded more often than it was");
    return value;
}

void ReplayingSeam::pointer(int& x, int& y)
{
    tape_.applyUpTo(place_.tape, place_.position(), place_.pointerX, place_.pointerY, place_.flags);
    x = place_.pointerX;
    y = place_.pointerY;
}

bool ReplayingSeam::flag(unsigned bit, bool live)
{
    (void)live;
    tape_.applyUpTo(place_.tape, place_.position(), place_.pointerX, place_.pointerY, place_.flags);
    return (place_.flags & bit) != 0;
}

int ReplayingSeam::musicVolume(int setting) const
{
    (void)setting;
    return tape_.start.musicVolume;
}
