// RecordSeam: the mode (pass through, record, replay), the position within the current loop, and
// the input state as the game last read it or as the recording says it was.
#include "recording/RecordSeam.h"

#include <allegro.h>

#include <algorithm>
#include <climits>

#include "platform/FramePacer.h"
#include "platform/HeldControls.h"
#include "platform/MouseSeam.h"
#include "platform/QuitSignal.h"
#include "platform/TickClock.h"
#include "recording/GameRecorder.h"
#include "recording/GameReplay.h"
#include "recording/RecordingCodec.h"

namespace {

enum class Mode { Pass, Record, Replay };

// A replay that asks this many passes in a row at the end of a loop has left its recording.
const int MostIdlePasses = 1000;

const char* LoopNames[] = {"game", "wave intro", "tile transition", "lives animation", "wave", "pause", "bonus",
                           "end of the pause"};

Mode mode = Mode::Pass;
GameRecorder* recorder = nullptr;
GameReplay* tape = nullptr;
bool paced = false;
std::function<int()> scripted;
std::function<std::uint32_t()> gameCheck;

RecordSeam::Loop kind = RecordSeam::Game;
int loopTicks = 0;
int lastPassStart = 0;
int ticksRun = 0;
int tickIndex = 0;
bool inTick = false;
std::uint32_t loopCheck = RecordingCodec::FoldStart;
long totalTicks = 0;

int pointerX = 0;
int pointerY = 0;
unsigned flags = 0;

int carry = 0;       // paced replay: clock ticks not yet handed out
int idlePasses = 0;
int startMouse = 0;  // paced replay: where the real pointer stood when it began
std::string why;
bool byPlayer = false;

const char* loopName(int k)
{
    return k >= 0 && k < int(sizeof LoopNames / sizeof *LoopNames) ? LoopNames[k] : "unknown";
}

void startLoop(RecordSeam::Loop k)
{
    kind = k;
    loopTicks = lastPassStart = ticksRun = tickIndex = 0;
    inTick = false;
    loopCheck = RecordingCodec::FoldStart;
    idlePasses = 0;
}

void startAll()
{
    startLoop(RecordSeam::Game);
    totalTicks = 0;
    pointerX = pointerY = 0;
    flags = 0;
    carry = 0;
    why.clear();
    byPlayer = false;
}

int position()
{
    return inTick ? 2 * tickIndex + 1 : 2 * loopTicks;
}

// The end of a loop sums up the game's own check (its score, lives and wave) with everything
// checked during it.
std::uint32_t closingCheck()
{
    return gameCheck ? gameCheck() : loopCheck;
}

void depart(const std::string& reason)
{
    if (!why.empty()) return;
    why = reason;
    requestLeave();
}

void departInLoop(const std::string& what)
{
    depart("the replay departs from its recording in loop " + std::to_string(tape->loopIndex()) + " (" +
           loopName(kind) + "): " + what);
}

void closeReplayLoop()
{
    const GameReplay::Loop* loop = tape->current();
    if (!why.empty() || !loop) return;
    tape->applyUpTo(INT_MAX, pointerX, pointerY, flags);
    if (loopTicks != loop->ticks)
        departInLoop("it ran " + std::to_string(loopTicks) + " ticks where " + std::to_string(loop->ticks) +
                     " were recorded");
    else if (closingCheck() != loop->check)
        departInLoop("the score or the state of the game differs");
}

bool playerInterrupts()
{
    if (mouse_needs_poll()) poll_mouse();
    return mouse_pos != startMouse || mouse_b != 0 || keypressed() || HeldControls::anyHeld();
}

// A paced replay ends when the player takes over.
bool playerTookOver()
{
    if (!playerInterrupts()) return false;
    byPlayer = true;
    depart("the player took over");
    return true;
}

// Paced: hands out the clock's ticks up to limit. The last pass of a loop runs whole, as it did when
// it was played: the loop may end right after it (the pause does, on the look before its last
// pass), so it waits here for the clock instead of coming back with fewer ticks.
int pacedTicks(int limit, bool lastPass)
{
    carry += takeClockTicks();
    while (lastPass && carry < limit) {
        if (quitRequested() || playerTookOver()) return 0;
        carry += takeClockTicks();
    }
    int n = std::min(carry, limit);
    carry -= n;
    return n;
}

int replayPass()
{
    if (!why.empty()) return 0;
    if (paced && playerTookOver()) return 0;
    const GameReplay::Loop* loop = tape->current();
    int limit = tape->passLimit(loopTicks);
    if (limit == 0) {
        if (++idlePasses > MostIdlePasses) departInLoop("the game wants more ticks than were recorded");
        if (paced) rest(1);
        return 0;
    }
    idlePasses = 0;
    int n = paced ? pacedTicks(limit, loopTicks >= loop->lastPassStart) : limit;
    loopTicks += n;
    totalTicks += n;
    return n;
}

// Pacing and the real pointer follow the mode: an unpaced run waits for nothing, a replay leaves
// the player's pointer alone.
void tellPlatform()
{
    setUnpacedRun(RecordSeam::unpaced());
    MouseSeam::keepHandsOff(mode == Mode::Replay);
}

bool flag(unsigned bit, bool live)
{
    if (mode == Mode::Record) {
        if (live != ((flags & bit) != 0)) {
            recorder->toggle(position(), bit);
            flags ^= bit;
        }
    } else if (mode == Mode::Replay) {
        tape->applyUpTo(position(), pointerX, pointerY, flags);
        return (flags & bit) != 0;
    }
    return live;
}

} // namespace

void RecordSeam::record(GameRecorder* r)
{
    mode = Mode::Record;
    recorder = r;
    startAll();
    recorder->openLoop(Game);
    tellPlatform();
}

void RecordSeam::replay(GameReplay* r, bool pacedReplay)
{
    mode = Mode::Replay;
    tape = r;
    paced = pacedReplay;
    startAll();
    tape->rewind();
    if (mouse_needs_poll()) poll_mouse();
    startMouse = mouse_pos;
    if (!tape->current() || tape->current()->kind != Game) depart("the recording does not begin with a game");
    tellPlatform();
}

bool RecordSeam::stop()
{
    if (mode == Mode::Record) recorder->closeLoop(loopTicks, lastPassStart, closingCheck());
    if (mode == Mode::Replay) {
        closeReplayLoop();
        if (!tape->allUsed()) depart("the game ended before its recording did, in loop " +
                                     std::to_string(tape->loopIndex()) + " (" + loopName(kind) + ")");
        clearLeave();
    }
    mode = Mode::Pass;
    recorder = nullptr;
    tape = nullptr;
    kind = Game;  // outside a game no loop is running (a pad's Start pauses nothing)
    tellPlatform();
    return why.empty();
}

bool RecordSeam::recording() { return mode == Mode::Record; }
bool RecordSeam::replaying() { return mode == Mode::Replay; }

void RecordSeam::script(std::function<int()> ticksOfPass)
{
    scripted = std::move(ticksOfPass);
    tellPlatform();
}

void RecordSeam::checkGame(std::function<std::uint32_t(std::uint32_t)> fold)
{
    gameCheck = fold ? [fold] { return fold(loopCheck); } : std::function<std::uint32_t()>();
}

bool RecordSeam::unpaced()
{
    return scripted || (mode == Mode::Replay && !paced);
}

int RecordSeam::passTicks()
{
    if (mode == Mode::Replay) return replayPass();
    int n = scripted ? scripted() : takeClockTicks();
    lastPassStart = loopTicks;
    loopTicks += n;
    totalTicks += n;
    return n;
}

void RecordSeam::beginLoop(Loop k)
{
    if (mode == Mode::Record) {
        recorder->closeLoop(loopTicks, lastPassStart, closingCheck());
        recorder->openLoop(k);
    } else if (mode == Mode::Replay) {
        closeReplayLoop();
        if (why.empty() && !tape->nextLoop(k))
            depart(std::string("the replay departs from its recording: the game began a ") + loopName(k) +
                   " where the recording has none after loop " + std::to_string(tape->loopIndex()));
    }
    startLoop(k);
}

RecordSeam::Loop RecordSeam::loop() { return kind; }

void RecordSeam::tickBegins()
{
    HeldControls::settle();  // a tap counts for the tick that first reads it
    tickIndex = ticksRun++;
    inTick = true;
}

void RecordSeam::tickEnds(std::uint32_t value)
{
    inTick = false;
    if (mode == Mode::Pass) return;
    loopCheck = RecordingCodec::fold(loopCheck, value);
    if (ticksRun % RecordingCodec::MarkTicks != 0) return;
    if (mode == Mode::Record) {
        recorder->mark(loopCheck);
        return;
    }
    std::uint32_t marked = 0;
    if (tape->version == RecordingCodec::FirstVersion || !why.empty()) return;
    if (!tape->nextMark(marked))
        departInLoop("it runs past the last check mark, at tick " + std::to_string(ticksRun));
    else if (marked != loopCheck)
        departInLoop("the score or the state of the game differs at tick " + std::to_string(ticksRun));
}

void RecordSeam::check(std::uint32_t value)
{
    if (mode != Mode::Pass) loopCheck = RecordingCodec::fold(loopCheck, value);
}

unsigned RecordSeam::seed(unsigned wanted)
{
    if (mode == Mode::Record) recorder->seed(wanted);
    if (mode != Mode::Replay) return wanted;
    unsigned value = wanted;
    if (!tape->nextSeed(value)) departInLoop("the random generator is seeded more often than it was");
    return value;
}

void RecordSeam::pointer(int& x, int& y)
{
    if (mode == Mode::Record && (x != pointerX || y != pointerY)) {
        recorder->pointer(position(), x - pointerX, y - pointerY);
        pointerX = x;
        pointerY = y;
    } else if (mode == Mode::Replay) {
        tape->applyUpTo(position(), pointerX, pointerY, flags);
        x = pointerX;
        y = pointerY;
    }
}

bool RecordSeam::button(bool live)
{
    return flag(Button, live);
}

void RecordSeam::readPointer(int& x, int& y)
{
    MouseSeam::readLive(x, y);
    pointer(x, y);
}

bool RecordSeam::leftButton()
{
    return button(MouseSeam::leftButtonLive());
}

bool RecordSeam::keyDown(int scancode)
{
    bool live = HeldControls::keyDown(scancode, kind == Wave);
    if (scancode == KEY_SPACE) return flag(Space, live);
    if (scancode == KEY_ESC) return flag(Escape, live);
    return live;
}

bool RecordSeam::escapeDown(bool alsoPausing)
{
    return flag(Escape, HeldControls::keyDown(KEY_ESC, kind == Wave) || alsoPausing);
}

long RecordSeam::ticks() { return totalTicks; }
const std::string& RecordSeam::problem() { return why; }

int RecordSeam::musicVolume(int setting)
{
    return mode == Mode::Replay ? tape->start.musicVolume : setting;
}

int takeTicks()
{
    return RecordSeam::passTicks();
}
bool RecordSeam::interrupted() { return byPlayer; }
