// RecordSeam: the mode (pass through, record, replay), the position within the current loop, and
// the input state as the game last read it or as the recording says it was.
#include "shell/RecordSeam.h"

#include <allegro.h>

#include <algorithm>
#include <climits>

#include "shell/GameRecorder.h"
#include "shell/GameReplay.h"
#include "shell/Globals.h"
#include "shell/HeldControls.h"
#include "shell/QuitSignal.h"
#include "shell/RecordingCodec.h"
#include "shell/TickClock.h"

namespace {

// Pass hands live input back untouched, Record writes each change to the recorder, Replay ignores
// live input and returns what the tape says.
enum class Mode { Pass, Record, Replay };

// A replay that asks this many passes in a row at the end of a loop has left its recording.
const int MostIdlePasses = 1000;

// loopName indexes this by a Loop value's number; a number outside the table reads as "unknown".
const char* LoopNames[] = {"game", "wave intro", "tile transition", "lives animation", "wave", "pause", "bonus",
                           "end of the pause"};

Mode mode = Mode::Pass;
GameRecorder* recorder = nullptr;
GameReplay* tape = nullptr;
bool paced = false;
std::function<int()> scripted;

// Per-loop state: the loop's kind, ticks handed out so far, where the last pass began, ticks
// actually run, the running tick's index and the fold of every check in the loop.
RecordSeam::Loop kind = RecordSeam::Game;
int loopTicks = 0;
int lastPassStart = 0;
int ticksRun = 0;
int tickIndex = 0;
bool inTick = false;
std::uint32_t loopCheck = RecordingCodec::FoldStart;
long totalTicks = 0;

// The pointer and button/key bits as last recorded, or as the tape has set them so far in a
// replay.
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

// Each tick owns two slots: odd 2i+1 inside tick i, even 2 * loopTicks between passes. A pass
// handing out 3 ticks runs them at 1, 3 and 5, and input read after them lands at 6.
int position()
{
    return inTick ? 2 * tickIndex + 1 : 2 * loopTicks;
}

// The end of a loop sums up the score, lives and wave with everything checked during it.
std::uint32_t closingCheck()
{
    std::uint32_t c = RecordingCodec::fold(loopCheck, static_cast<std::uint32_t>(Score));
    c = RecordingCodec::fold(c, static_cast<std::uint32_t>(Lives));
    return RecordingCodec::fold(c, static_cast<std::uint32_t>(WaveNumber));
}

// Only the first reason is kept; later departures return at once, so requestLeave is called once
// per run.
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

// Applies the loop's remaining recorded events first, then compares the tick count before the
// closing check, so at most one of the two reasons is reported.
void closeReplayLoop()
{
    const GameReplay::Loop* loop = tape->current();
    if (!why.empty() || !loop) return;
    tape->applyUpTo(INT_MAX, pointerX, pointerY, flags);
    if (loopTicks != loop->ticks)
        departInLoop("it ran " + std::to_string(loopTicks) + " ticks where " + std::to_string(loop->ticks) +
                     " were recorded");
    else if (closingCheck() != loop->check)
        departInLoop("the score or the state of the game differs (score now " + std::to_string(Score) + ")");
}

// Any move away from where the pointer stood when the replay began, any button, any key or any
// held control counts.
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
        // A quit or a takeover while waiting hands out no ticks.
        if (quitRequested() || playerTookOver()) return 0;
        carry += takeClockTicks();
    }
    // With 7 ticks carried and a limit of 5, the pass gets 5 and 2 stay for the next one; with 3
    // carried it gets 3.
    int n = std::min(carry, limit);
    carry -= n;
    return n;
}

int replayPass()
{
    // Once the replay has departed, every pass gets no ticks.
    if (!why.empty()) return 0;
    if (paced && playerTookOver()) return 0;
    const GameReplay::Loop* loop = tape->current();
    int limit = tape->passLimit(loopTicks);
    // A limit of 0 means the tape allows no more ticks here; after more than 1000 such passes in a
    // row the replay departs, and a paced one sleeps 1 ms each time instead of spinning.
    if (limit == 0) {
        if (++idlePasses > MostIdlePasses) departInLoop("the game wants more ticks than were recorded");
        if (paced) rest(1);
        return 0;
    }
    idlePasses = 0;
    // The last pass is any pass that begins at or after the recorded start of the loop's last
    // pass.
    int n = paced ? pacedTicks(limit, loopTicks >= loop->lastPassStart) : limit;
    loopTicks += n;
    totalTicks += n;
    return n;
}

// Recording writes a toggle only when the live state differs from the last written one; a replay
// applies the tape up to now and returns its bit, whatever the live state.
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
}

// All state is reset and the tape rewound before the pointer's position is taken, so a player's
// later move can be told apart from the start.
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
}

bool RecordSeam::stop()
{
    // Recording closes the open loop with its tick count, last pass start and closing check.
    if (mode == Mode::Record) recorder->closeLoop(loopTicks, lastPassStart, closingCheck());
    if (mode == Mode::Replay) {
        closeReplayLoop();
        // Loops left on the tape mean the game ended before the recording did.
        if (!tape->allUsed()) depart("the game ended before its recording did, in loop " +
                                     std::to_string(tape->loopIndex()) + " (" + loopName(kind) + ")");
        clearLeave();
    }
    mode = Mode::Pass;
    recorder = nullptr;
    tape = nullptr;
    kind = Game;  // outside a game no loop is running (a pad's Start pauses nothing)
    // True when nothing departed from the recording.
    return why.empty();
}

bool RecordSeam::recording() { return mode == Mode::Record; }
bool RecordSeam::replaying() { return mode == Mode::Replay; }

void RecordSeam::script(std::function<int()> ticksOfPass)
{
    scripted = std::move(ticksOfPass);
}

bool RecordSeam::unpaced()
{
    return scripted || (mode == Mode::Replay && !paced);
}

// lastPassStart is taken before the new ticks are added, so it marks where the latest pass began.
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
    // The previous loop is closed (written, or checked against the tape) before the new one starts
    // counting from zero.
    if (mode == Mode::Record) {
        recorder->closeLoop(loopTicks, lastPassStart, closingCheck());
        recorder->openLoop(k);
    } else if (mode == Mode::Replay) {
        closeReplayLoop();
        // Once departed, the tape is not advanced any further.
        if (why.empty() && !tape->nextLoop(k))
            depart(std::string("the replay departs from its recording: the game began a ") + loopName(k) +
                   " where the recording has none after loop " + std::to_string(tape->loopIndex()));
    }
    startLoop(k);
}

RecordSeam::Loop RecordSeam::loop() { return kind; }

void RecordSeam::tickBegins()
{
    // Ticks are numbered from 0 within the loop.
    tickIndex = ticksRun++;
    inTick = true;
}

void RecordSeam::tickEnds(std::uint32_t value)
{
    inTick = false;
    if (mode == Mode::Pass) return;
    loopCheck = RecordingCodec::fold(loopCheck, value);
    // A mark is taken each MarkTicks ticks: recording writes the fold so far, a replay compares it
    // with the next mark on the tape.
    if (ticksRun % RecordingCodec::MarkTicks != 0) return;
    if (mode == Mode::Record) {
        recorder->mark(loopCheck);
        return;
    }
    std::uint32_t marked = 0;
    // Recordings of FirstVersion are never compared against marks.
    if (tape->version == RecordingCodec::FirstVersion || !why.empty()) return;
    if (!tape->nextMark(marked))
        departInLoop("it runs past the last check mark, at tick " + std::to_string(ticksRun));
    else if (marked != loopCheck)
        departInLoop("the score or the state of the game differs at tick " + std::to_string(ticksRun));
}

void RecordSeam::check(std::uint32_t value)
{
    // Folds an extra value into the loop's check; in pass mode it is ignored.
    if (mode != Mode::Pass) loopCheck = RecordingCodec::fold(loopCheck, value);
}

// Recording stores the seed asked for; a replay returns the recorded seed instead, keeping the one
// asked for and departing when the tape has no seed left.
unsigned RecordSeam::seed(unsigned wanted)
{
    if (mode == Mode::Record) recorder->seed(wanted);
    if (mode != Mode::Replay) return wanted;
    unsigned value = wanted;
    if (!tape->nextSeed(value)) departInLoop("srand is called more often than it was");
    return value;
}

void RecordSeam::pointer(int& x, int& y)
{
    // Only changes are written, as steps from the last position: a move from (100, 50) to (103,
    // 48) is written as +3, -2.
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

bool RecordSeam::keyDown(int scancode)
{
    // Only Space and Escape go through the tape; any other key is read live, even in a replay.
    bool live = HeldControls::keyDown(scancode);
    if (scancode == KEY_SPACE) return flag(Space, live);
    if (scancode == KEY_ESC) return flag(Escape, live);
    return live;
}

bool RecordSeam::escapeDown(bool alsoPausing)
{
    // A pause for another reason (alsoPausing) is treated as Escape held, so it is recorded and
    // replayed as Escape.
    return flag(Escape, HeldControls::keyDown(KEY_ESC) || alsoPausing);
}

long RecordSeam::ticks() { return totalTicks; }
const std::string& RecordSeam::problem() { return why; }

int RecordSeam::musicVolume()
{
    // A replay plays at the music volume the recorded game began with.
    return mode == Mode::Replay ? tape->start.musicVolume : MusicVolume;
}
bool RecordSeam::interrupted() { return byPlayer; }
