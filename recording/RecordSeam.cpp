// RecordSeam: the bookkeeping every kind of seam shares: the loop's ticks and position, the check
// marks, and the live reads of the hand, which a replay skips.
#include "recording/RecordSeam.h"

#include <allegro.h>

#include "platform/DisplayMode.h"
#include "platform/FocusLoss.h"
#include "platform/HeldControls.h"
#include "platform/MouseSeam.h"
#include "platform/PointerHold.h"
#include "platform/QuitSignal.h"
#include "platform/TickClock.h"

namespace {

// Indexed by the Loop kind, 0 through 7.
const char* const LoopNames[] = {"game", "wave intro", "tile transition", "lives animation", "wave", "pause", "bonus",
                                 "end of the pause"};

} // namespace

RecordSeam::RecordSeam(SeamPlace& place) : place_(place)
{
    // The game's place is reset to a fresh value whenever a seam is built on it.
    place_ = SeamPlace();
}

const char* RecordSeam::loopName(int kind)
{
    // Kinds outside the table are named "unknown".
    return kind >= 0 && kind < int(sizeof LoopNames / sizeof *LoopNames) ? LoopNames[kind] : "unknown";
}

bool RecordSeam::leaving() const
{
    return quitRequested() || !why_.empty();
}

int RecordSeam::passTicks()
{
    // lastPassStart takes the loop's ticks before this pass: with loopTicks 30 and n = 4 it
    // becomes 30, and loopTicks becomes 34.
    int n = script_ ? script_() : takeClockTicks();
    place_.lastPassStart = place_.loopTicks;
    place_.loopTicks += n;
    place_.totalTicks += n;
    return n;
}

void RecordSeam::freshTicks()
{
    // Ticks counted before a paced loop are dropped; unpaced play does not use the clock.
    if (paced()) TickCounter = 0;
}

void RecordSeam::beginLoop(Loop kind)
{
    // The previous loop's end and the next one's beginning come before the place starts the new
    // loop, so loopEnds still sees the old loop's place.
    loopEnds();
    loopBegins(kind);
    place_.startLoop(kind);
}

void RecordSeam::tickBegins()
{
    if (handsOn()) HeldControls::settle();  // a tap counts for the tick that first reads it
    // tickIndex is the count of ticks run before this one, so the first tick has index 0.
    place_.tickIndex = place_.ticksRun++;
    place_.inTick = true;
}

void RecordSeam::tickEnds(std::uint32_t value)
{
    place_.inTick = false;
    check(value);
    // The mark follows every MarkTicks-th tick of ticksRun, after that tick's check has been
    // folded in.
    if (place_.ticksRun % RecordingCodec::MarkTicks == 0) marked();
}

void RecordSeam::check(std::uint32_t value)
{
    place_.loopCheck = RecordingCodec::fold(place_.loopCheck, value);
}

std::uint32_t RecordSeam::closingCheck() const
{
    return gameCheck_ ? gameCheck_(place_.loopCheck) : place_.loopCheck;
}

void RecordSeam::readPointer(int& x, int& y)
{
    // The live pointer is read only with hands on. pointer is then given the chance to record or
    // replace the value.
    if (handsOn()) MouseSeam::readLive(x, y);
    pointer(x, y);
}

bool RecordSeam::leftButton()
{
    return flag(Button, handsOn() && MouseSeam::leftButtonLive());
}

bool RecordSeam::keyDown(int scancode)
{
    bool live = handsOn() && HeldControls::keyDown(scancode, place_.kind == Wave);
    // Only Space and Escape go through flag. Any other key returns its live state, or false
    // without hands on.
    if (scancode == KEY_SPACE) return flag(Space, live);
    if (scancode == KEY_ESC) return flag(Escape, live);
    return live;
}

bool RecordSeam::fireDown()
{
    return leftButton() || keyDown(KEY_SPACE);
}

bool RecordSeam::escapeDown(bool alsoPausing)
{
    // Anything else that pauses, together with the live key, passes as one Escape flag.
    return flag(Escape, (handsOn() && HeldControls::keyDown(KEY_ESC, place_.kind == Wave)) || alsoPausing);
}

void RecordSeam::placePointer(int x, int y)
{
    if (handsOn()) MouseSeam::place(x, y);
}

void RecordSeam::holdPointer()
{
    if (handsOn()) PointerHold::hold(DisplayMode::scale());
}

void RecordSeam::releasePointer()
{
    if (handsOn()) PointerHold::release();
}

bool RecordSeam::focusLost()
{
    return handsOn() && FocusLoss::take();
}

void RecordSeam::forgetFocusLoss()
{
    if (handsOn()) FocusLoss::clear();
}

void RecordSeam::depart(const std::string& reason)
{
    // Only the first reason is kept; later ones are ignored.
    if (why_.empty()) why_ = reason;
}

void RecordSeam::departByPlayer(const std::string& reason)
{
    // The departure counts as the player's only when it gives the first reason.
    if (why_.empty()) byPlayer_ = true;
    depart(reason);
}
