// GameReplay: decoding and checking a recording, and the cursor that plays it back.
#include "recording/GameReplay.h"

#include <algorithm>
#include <cstdlib>

#include "recording/RecordingCodec.h"

using Codec = RecordingCodec;

namespace {

// Loop kinds run from 0 to 7, and endings from 0 to 2; these bound the kind of an OpenLoop, a
// wave's marks and the header's ending byte.
const int LastKind = 7;   // RecordSeam::Resume
const int WaveKind = 4;   // RecordSeam::Wave
const int LastEnding = 2; // GameRecorder::Quit

} // namespace

bool GameReplay::load(const std::vector<unsigned char>& bytes, std::string& problem)
{
    // Anything left from an earlier load is dropped first, so a failed load keeps nothing.
    loops_.clear();
    seeds_.clear();
    changeCount_ = 0;
    // The smallest size is nine bytes: four of magic, one of version and the four-byte checksum at
    // the end.
    if (bytes.size() < 5 + 4 || !std::equal(Codec::Magic, Codec::Magic + 4, bytes.begin())) {
        problem = "not a recorded game";
        return false;
    }
    version = bytes[4];
    if (version != Codec::Version && version != Codec::FirstVersion) {
        problem = "a recording of another version (" + std::to_string(bytes[4]) + ")";
        return false;
    }
    // The last four bytes hold the checksum of everything before them, the same span finish sums.
    std::size_t end = bytes.size() - 4;
    std::size_t at = end;
    std::uint32_t stored = 0;
    Codec::getWord(bytes, at, stored);
    if (stored != Codec::checksum(bytes.data(), end)) {
        problem = "the recording is damaged (its checksum does not match)";
        return false;
    }
    // The header starts after the magic and the version. readHeader moves at past the header, so
    // readEvents starts right behind it.
    at = 5;
    if (!readHeader(bytes, at, end, problem) || !readEvents(bytes, at, end, problem)) {
        loops_.clear();
        // shrink_to_fit gives back the memory a damaged recording may have filled.
        loops_.shrink_to_fit();
        seeds_.clear();
        seeds_.shrink_to_fit();
        return false;
    }
    return true;
}

// The result, how the game ended and (from version 2) what it began with.
bool GameReplay::readHeader(const std::vector<unsigned char>& bytes, std::size_t& at, std::size_t end,
                            std::string& problem)
{
    std::uint64_t s = 0, w = 0, t = 0;
    // Score, wave and ticks must lie within the Most limits, the wave must be at least 1, and the
    // ending byte must lie before the checksum and be one of 0..2.
    if (!Codec::getNumber(bytes, at, s) || !Codec::getNumber(bytes, at, w) || !Codec::getNumber(bytes, at, t) ||
        at >= end || s > std::uint64_t(MostScore) || w < 1 || w > std::uint64_t(MostWave) ||
        t > std::uint64_t(MostTicks) || bytes[at] > LastEnding) {
        problem = "the recording's result is damaged";
        return false;
    }
    score = static_cast<int>(s);
    wave = static_cast<int>(w);
    ticks = static_cast<long>(t);
    ending = bytes[at++];
    // A game reads its input about once a tick, and records only what changed.
    changeLimit_ = std::min(MostChanges, 2 * ticks + 1024);
    start = GameStart();
    // A version 1 header ends with the ending, and start keeps the defaults it was just given.
    if (version == Codec::FirstVersion) return true;
    std::uint64_t volume = 0;
    std::int64_t entries = 0;
    // The music volume must fit in 0..255, and the entries must lie in -1..MostEntries.
    if (!Codec::getNumber(bytes, at, volume) || !Codec::getSigned(bytes, at, entries) || at > end || volume > 255 ||
        entries < -1 || entries > MostEntries) {
        problem = "what the recorded game began with is damaged";
        return false;
    }
    start.musicVolume = static_cast<int>(volume);
    start.waspEntries = static_cast<int>(entries);
    return true;
}

bool GameReplay::addChange(Change change, unsigned step, std::string& problem)
{
    Loop& loop = loops_.back();
    // Positions are stored as a running sum of steps within the loop: a change at 4 followed by
    // step 6 lands at 10. The sum is 64-bit, so it is checked before it can wrap.
    std::uint64_t last = loop.changes.empty() ? 0 : std::uint64_t(loop.changes.back().position);
    std::uint64_t position = last + step;
    if (position > 2 * std::uint64_t(MostTicks)) {
        problem = "an input change lies beyond any loop";
        return false;
    }
    // changeCount_ counts over all loops, not per loop.
    if (++changeCount_ > changeLimit_) {
        problem = "more input changes than a game can hold";
        return false;
    }
    change.position = static_cast<int>(position);
    loop.changes.push_back(change);
    return true;
}

bool GameReplay::closeLoop(std::uint64_t ticks, std::uint64_t lastPass, std::uint32_t check, std::string& problem)
{
    Loop& loop = loops_.back();
    // lastPass is the length of the last pass, so 120 ticks and 5 give lastPassStart 115. A last
    // pass longer than the loop is damage.
    if (ticks > std::uint64_t(MostTicks) || lastPass > ticks) return problem = "a damaged end of a loop", false;
    loop.ticks = static_cast<int>(ticks);
    loop.lastPassStart = static_cast<int>(ticks - lastPass);
    loop.check = check;
    // Positions only grow, so the last change alone is checked. Position 2 x ticks is the read
    // after the loop's last tick.
    if (!loop.changes.empty() && loop.changes.back().position > 2 * loop.ticks)
        return problem = "an input change lies beyond its loop", false;
    // Only a Wave loop holds marks, at most one for every MarkTicks of its ticks.
    if (loop.marks.size() > std::size_t(loop.ticks / Codec::MarkTicks) || (loop.kind != WaveKind && !loop.marks.empty()))
        return problem = "a loop holds more check marks than its ticks", false;
    // Changes read between ticks (even positions) before the last pass become pass ends. A change
    // at position 40 ends a pass at tick 20 when the last pass starts after it.
    for (const Change& c : loop.changes)
        if (c.position % 2 == 0 && c.position / 2 < loop.lastPassStart) loop.passEnds.push_back(c.position);
    return true;
}

bool GameReplay::readEvents(const std::vector<unsigned char>& bytes, std::size_t at, std::size_t end,
                            std::string& problem)
{
    // motion and repeatable carry the last pointer move, so the next one is told from it. total
    // sums the ticks of the closed loops for End's check.
    bool open = false;
    Motion motion;
    unsigned char repeatable[2] = {0, 0};
    bool canRepeat = false;
    long total = 0;
    while (at < end) {
        unsigned char b = bytes[at++];
        unsigned arg = Codec::argumentOf(b);
        std::uint64_t n1 = 0, n2 = 0;
        std::int64_t d1 = 0, d2 = 0;
        std::uint32_t word = 0;
        // A steady byte is decoded as a PointerStep. Any event that is neither a pointer move nor
        // a Repeat leaves nothing to repeat, as endRun does in the writer.
        Codec::Code code = Codec::steady(b) ? Codec::PointerStep : Codec::codeOf(b);
        if (!Codec::steady(b) && code != Codec::PointerStep && code != Codec::Repeat) canRepeat = false;
        // Only OpenLoop, Seed and End may stand between loops.
        if (!open && code != Codec::OpenLoop && code != Codec::Seed && code != Codec::End)
            return problem = "an event outside any loop", false;
        switch (code) {
        case Codec::OpenLoop:
            if (open) return problem = "a loop opens inside another", false;
            if (int(arg) > LastKind) return problem = "a loop of an unknown kind", false;
            loops_.push_back(Loop{});
            loops_.back().kind = static_cast<int>(arg);
            motion = Motion{};
            open = true;
            break;
        case Codec::CloseLoop:
            if (!Codec::getNumber(bytes, at, n1) || !Codec::getNumber(bytes, at, n2) || !Codec::getWord(bytes, at, word) ||
                at > end)
                return problem = "a damaged end of a loop", false;
            if (!closeLoop(n1, n2, word, problem)) return false;
            total += loops_.back().ticks;
            // The running total is checked at each loop, so it never outgrows MostTicks; End
            // compares it with the header's ticks.
            if (total > MostTicks) return problem = "the loops' ticks do not add up to the recorded total", false;
            open = false;
            break;
        case Codec::Seed:
            // Marks are read only from version 2 on. In a version 1 recording, a Seed with the
            // mark argument fails below as a damaged seed.
            if (arg == Codec::MarkArgument && version != Codec::FirstVersion) {
                if (!open || !Codec::getWord(bytes, at, word) || at > end) return problem = "a damaged check mark", false;
                loops_.back().marks.push_back(word);
                break;
            }
            // A seed takes argument 0 and must fit in 32 bits.
            if (arg != 0 || !Codec::getNumber(bytes, at, n1) || at > end || n1 > 0xFFFFFFFFu)
                return problem = "a damaged random seed", false;
            seeds_.push_back(static_cast<unsigned>(n1));
            break;
        case Codec::PointerStep: {
            // A steady move is one byte and a PointerStep two. The zero second byte of a steady
            // move is copied along but never read.
            unsigned char event[2] = {b, 0};
            if (!Codec::steady(b)) {
                if (at >= end) return problem = "a cut pointer event", false;
                event[1] = bytes[at++];
            }
            if (!addMove(event, motion, problem)) return false;
            std::copy(event, event + 2, repeatable);
            canRepeat = true;
            break;
        }
        case Codec::Repeat:
            if (!canRepeat) return problem = "a repeat with nothing to repeat", false;
            // Argument n stands for n + 1 moves, matching flushRepeats: Repeat 15 replays the last
            // move 16 times.
            for (unsigned i = 0; i <= arg; ++i)
                if (!addMove(repeatable, motion, problem)) return false;
            break;
        case Codec::PointerJump: {
            if (!Codec::getNumber(bytes, at, n1) || !Codec::getSigned(bytes, at, d1) || !Codec::getSigned(bytes, at, d2) ||
                at > end || n1 > 2 * std::uint64_t(MostTicks) || d1 < -MostDelta || d1 > MostDelta || d2 < -MostDelta ||
                d2 > MostDelta)
                return problem = "a damaged pointer event", false;
            // A jump replaces the motion whole, so the steady moves after it are told from the
            // jump's step and motion.
            motion = Motion{static_cast<unsigned>(n1), static_cast<int>(d1), static_cast<int>(d2)};
            Change c;
            c.pointer = true;
            c.dx = static_cast<std::int16_t>(motion.dx);
            c.dy = static_cast<std::int16_t>(motion.dy);
            if (!addChange(c, motion.step, problem)) return false;
            break;
        }
        case Codec::Toggle: {
            Change c;
            c.flags = static_cast<std::uint8_t>(arg);
            // The argument is the set of Button, Space and Escape bits that changed, so it must
            // lie in 1..7. The step to its position follows.
            if (arg == 0 || arg > 7 || !Codec::getNumber(bytes, at, n1) || at > end || n1 > 2 * std::uint64_t(MostTicks))
                return problem = "a damaged button or key event", false;
            if (!addChange(c, static_cast<unsigned>(n1), problem)) return false;
            break;
        }
        case Codec::End:
            if (open) return problem = "the recording ends inside a loop", false;
            // End must be the last byte before the checksum, and the loops' ticks must add up to
            // the header's total.
            if (at != end) return problem = "bytes follow the end of the recording", false;
            if (total != ticks) return problem = "the loops' ticks do not add up to the recorded total", false;
            if (loops_.empty()) return problem = "a recording without loops", false;
            return true;
        }
    }
    // The bytes ran out before an End.
    problem = "the recording is cut short";
    return false;
}

// A steady move (one byte) or a PointerStep (two): the change of motion since the last move.
bool GameReplay::addMove(const unsigned char* event, Motion& motion, std::string& problem)
{
    if (Codec::steady(event[0])) {
        // A steady byte adds bits 3-6 minus 8 to dx and the low three bits minus 4 to dy. The step
        // stays that of the last move.
        motion.dx += (event[0] >> 3 & 15) - 8;
        motion.dy += (event[0] & 7) - 4;
    } else {
        // A PointerStep sets the step to twice its argument and adds the two nibbles minus 8 to dx
        // and dy.
        motion.step = 2 * Codec::argumentOf(event[0]);
        motion.dx += (event[1] >> 4) - 8;
        motion.dy += (event[1] & 15) - 8;
    }
    // The motion stays within one step of the bounds: each change is checked before the next.
    if (std::abs(motion.dx) > MostDelta || std::abs(motion.dy) > MostDelta) {
        problem = "a damaged pointer event";
        return false;
    }
    Change c;
    c.pointer = true;
    c.dx = static_cast<std::int16_t>(motion.dx);
    c.dy = static_cast<std::int16_t>(motion.dy);
    return addChange(c, motion.step, problem);
}

bool GameReplay::nextLoop(Cursor& at, int kind) const
{
    // The next loop must be of the kind the game opens; otherwise the cursor stays where it is.
    // Its change, pass end and mark indices start again.
    if (at.loopAt + 1 >= loops_.size() || loops_[at.loopAt + 1].kind != kind) return false;
    ++at.loopAt;
    at.changeAt = 0;
    at.endAt = 0;
    at.markAt = 0;
    return true;
}

bool GameReplay::nextMark(Cursor& at, std::uint32_t& check) const
{
    const Loop* loop = current(at);
    if (!loop || at.markAt >= loop->marks.size()) return false;
    check = loop->marks[at.markAt++];
    return true;
}

int GameReplay::passLimit(const Cursor& at, int ticks) const
{
    const Loop* loop = current(at);
    if (!loop || ticks >= loop->ticks) return 0;
    // Once the last pass has begun, the pass runs to the loop's end.
    if (ticks >= loop->lastPassStart) return loop->ticks - ticks;
    // A change read between passes ends a pass there (with no ticks, when it is read where the
    // loop stands now), so that the loop reads it where it was read.
    std::size_t i = at.endAt;
    while (i < loop->passEnds.size() && loop->passEnds[i] < 2 * ticks) ++i;
    // The pass runs up to the first pass end at or after this tick. With passEnds {40}, ticks 12
    // give 20 - 12 = 8; ticks 20 give 0, and the change is read first.
    int end = i < loop->passEnds.size() ? loop->passEnds[i] / 2 : loop->lastPassStart;
    return end - ticks;
}

void GameReplay::applyUpTo(Cursor& at, int position, int& x, int& y, unsigned& flags) const
{
    const Loop* loop = current(at);
    if (!loop) return;
    while (at.endAt < loop->passEnds.size() && loop->passEnds[at.endAt] <= position) ++at.endAt;
    // Changes are applied in order up to position. Each pointer change adds its move to x and y,
    // and each toggle flips its bits in flags.
    for (; at.changeAt < loop->changes.size() && loop->changes[at.changeAt].position <= position; ++at.changeAt) {
        const Change& c = loop->changes[at.changeAt];
        if (c.pointer) {
            x += c.dx;
            y += c.dy;
        } else {
            flags ^= c.flags;
        }
    }
}

bool GameReplay::nextSeed(Cursor& at, unsigned& value) const
{
    // Seeds come in recorded order, across all loops.
    if (at.seedAt >= seeds_.size()) return false;
    value = seeds_[at.seedAt++];
    return true;
}
