// GameReplay: decoding and checking a recording, and the cursor that plays it back.
#include "shell/GameReplay.h"

#include <algorithm>
#include <cstdlib>

#include "shell/RecordingCodec.h"

using Codec = RecordingCodec;

namespace {

// Limits no real game comes near; anything beyond them is damage.
const std::uint64_t MostTicks = 1u << 29;
const std::uint64_t MostScore = 1u << 30;
const int MostKind = 31;

} // namespace

bool GameReplay::load(const std::vector<unsigned char>& bytes, std::string& problem)
{
    // The old recording and the cursor are cleared before any check, so a failed load leaves an
    // empty replay instead of the previous one.
    loops_.clear();
    seeds_.clear();
    rewind();
    // At least 4 magic bytes, the version byte and the 4 trailing checksum bytes must be present.
    if (bytes.size() < 5 + 4 || !std::equal(Codec::Magic, Codec::Magic + 4, bytes.begin())) {
        problem = "not a recorded game";
        return false;
    }
    if (bytes[4] != Codec::Version) {
        problem = "a recording of another version (" + std::to_string(bytes[4]) + ")";
        return false;
    }
    // The last 4 bytes hold the checksum of every byte before them.
    std::size_t end = bytes.size() - 4;
    std::size_t at = end;
    std::uint32_t stored = 0;
    Codec::getWord(bytes, at, stored);
    if (stored != Codec::checksum(bytes.data(), end)) {
        problem = "the recording is damaged (its checksum does not match)";
        return false;
    }
    at = 5;
    std::uint64_t s = 0, w = 0, t = 0;
    if (!Codec::getNumber(bytes, at, s) || !Codec::getNumber(bytes, at, w) || !Codec::getNumber(bytes, at, t) ||
        at >= end || s > MostScore || w > MostTicks || t > MostTicks) {
        problem = "the recording's result is damaged";
        return false;
    }
    score = static_cast<int>(s);
    wave = static_cast<int>(w);
    ticks = static_cast<long>(t);
    ending = bytes[at++];
    if (!readEvents(bytes, at, end, problem)) {
        // readEvents may already have added loops and seeds, so they are dropped to leave no
        // half-read recording.
        loops_.clear();
        seeds_.clear();
        return false;
    }
    return true;
}

bool GameReplay::addChange(Change change, unsigned step, std::string& problem)
{
    // A change's position is the running sum of steps within its loop, in half ticks from 0; e.g.
    // steps 4 then 2 give positions 4 and 6. readEvents calls this only while a loop is open, so
    // loops_ is never empty here.
    Loop& loop = loops_.back();
    int last = loop.changes.empty() ? 0 : loop.changes.back().position;
    change.position = last + static_cast<int>(step);
    if (step > 2 * MostTicks || change.position > 2 * int(MostTicks) || std::abs(change.dx) > 65536 ||
        std::abs(change.dy) > 65536) {
        problem = "an input change lies beyond any loop";
        return false;
    }
    loop.changes.push_back(change);
    return true;
}

bool GameReplay::readEvents(const std::vector<unsigned char>& bytes, std::size_t at, std::size_t end,
                            std::string& problem)
{
    // total adds up every closed loop's ticks and must equal the recorded tick count at End;
    // repeatable keeps the last pointer event so that a Repeat can play it again.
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
        Codec::Code code = Codec::steady(b) ? Codec::PointerStep : Codec::codeOf(b);
        // Any other event breaks the chain, so a Repeat is valid only directly after a pointer
        // step or another Repeat.
        if (!Codec::steady(b) && code != Codec::PointerStep && code != Codec::Repeat) canRepeat = false;
        if (!open && code != Codec::OpenLoop && code != Codec::Seed && code != Codec::End)
            return problem = "an event outside any loop", false;
        switch (code) {
        case Codec::OpenLoop:
            if (open) return problem = "a loop opens inside another", false;
            loops_.push_back(Loop{});
            loops_.back().kind = static_cast<int>(arg);
            // Motion starts from nothing in each loop, so pointer deltas never carry over from one
            // loop into the next.
            motion = Motion{};
            open = true;
            break;
        case Codec::CloseLoop: {
            if (!Codec::getNumber(bytes, at, n1) || !Codec::getNumber(bytes, at, n2) ||
                !Codec::getWord(bytes, at, word) || n1 > MostTicks || n2 > n1)
                return problem = "a damaged end of a loop", false;
            Loop& loop = loops_.back();
            loop.ticks = static_cast<int>(n1);
            // The loop's tick count and the length of its last pass give the tick where that pass
            // starts; e.g. 300 and 20 give 280.
            loop.lastPassStart = static_cast<int>(n1 - n2);
            loop.check = word;
            // Positions count half ticks, so 2 * ticks is the last place a change may lie.
            if (!loop.changes.empty() && loop.changes.back().position > 2 * loop.ticks)
                return problem = "an input change lies beyond its loop", false;
            for (const Change& c : loop.changes)
                if (c.position % 2 == 0 && c.position / 2 < loop.lastPassStart) loop.passEnds.push_back(c.position);
            total += loop.ticks;
            open = false;
            break;
        }
        case Codec::Seed:
            if (!Codec::getNumber(bytes, at, n1) || n1 > 0xFFFFFFFFu) return problem = "a damaged srand value", false;
            seeds_.push_back(static_cast<unsigned>(n1));
            break;
        case Codec::PointerStep: {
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
            // A Repeat with argument n applies the saved event n + 1 times.
            for (unsigned i = 0; i <= arg; ++i)
                if (!addMove(repeatable, motion, problem)) return false;
            break;
        case Codec::PointerJump: {
            if (!Codec::getNumber(bytes, at, n1) || !Codec::getSigned(bytes, at, d1) || !Codec::getSigned(bytes, at, d2) ||
                n1 > 2 * MostTicks || d1 < -65536 || d1 > 65536 || d2 < -65536 || d2 > 65536)
                return problem = "a damaged pointer event", false;
            // A jump sets the motion outright rather than adding to it, and the steady moves after
            // it build on these values.
            motion = Motion{static_cast<unsigned>(n1), static_cast<int>(d1), static_cast<int>(d2)};
            Change c;
            c.pointer = true;
            c.dx = motion.dx;
            c.dy = motion.dy;
            if (!addChange(c, motion.step, problem)) return false;
            break;
        }
        case Codec::Toggle: {
            Change c;
            c.flags = arg;
            // Flags of 0 would toggle nothing, so they count as damage.
            if (arg == 0 || !Codec::getNumber(bytes, at, n1) || n1 > 2 * MostTicks)
                return problem = "a damaged button or key event", false;
            if (!addChange(c, static_cast<unsigned>(n1), problem)) return false;
            break;
        }
        case Codec::End:
            if (open) return problem = "the recording ends inside a loop", false;
            // End must be the last byte before the checksum, follow a closed loop, match the tick
            // total and follow at least one loop.
            if (at != end) return problem = "bytes follow the end of the recording", false;
            if (total != ticks) return problem = "the loops' ticks do not add up to the recorded total", false;
            if (loops_.empty()) return problem = "a recording without loops", false;
            return true;
        }
    }
    // The bytes ran out before an End event.
    problem = "the recording is cut short";
    return false;
}

// A steady move (one byte) or a PointerStep (two): the change of motion since the last move.
bool GameReplay::addMove(const unsigned char* event, Motion& motion, std::string& problem)
{
    if (Codec::steady(event[0])) {
        // A steady byte adds bits 3-6 minus 8 (-8..7) to dx and bits 0-2 minus 4 (-4..3) to dy; a
        // 9 in bits 3-6 and a 4 in bits 0-2 add 1 to dx and nothing to dy.
        motion.dx += (event[0] >> 3 & 15) - 8;
        motion.dy += (event[0] & 7) - 4;
    } else {
        // The step is the argument in whole ticks, doubled into half ticks; each nibble of the
        // second byte minus 8 (-8..7) changes dx and dy.
        motion.step = 2 * Codec::argumentOf(event[0]);
        motion.dx += (event[1] >> 4) - 8;
        motion.dy += (event[1] & 15) - 8;
    }
    Change c;
    c.pointer = true;
    c.dx = motion.dx;
    c.dy = motion.dy;
    // Each move records the accumulated motion as one pointer change, one step after the loop's
    // previous change.
    return addChange(c, motion.step, problem);
}

void GameReplay::rewind()
{
    // Only the cursors return to the first loop; the loaded loops and seeds stay.
    loopAt_ = 0;
    changeAt_ = 0;
    endAt_ = 0;
    seedAt_ = 0;
}

bool GameReplay::nextLoop(int kind)
{
    // The cursor moves on only when the next recorded loop is of the expected kind; otherwise it
    // stays where it is and the call answers false.
    if (loopAt_ + 1 >= loops_.size() || loops_[loopAt_ + 1].kind != kind) return false;
    ++loopAt_;
    changeAt_ = 0;
    endAt_ = 0;
    return true;
}

int GameReplay::passLimit(int ticks) const
{
    const Loop* loop = current();
    // Past the loop's end, or with no loop, the pass may run no ticks; in the last pass it may run
    // the rest of the loop.
    if (!loop || ticks >= loop->ticks) return 0;
    if (ticks >= loop->lastPassStart) return loop->ticks - ticks;
    // A change read between passes ends a pass there (with no ticks, when it is read where the
    // loop stands now), so that the loop reads it where it was read.
    std::size_t i = endAt_;
    while (i < loop->passEnds.size() && loop->passEnds[i] < 2 * ticks) ++i;
    // With pass ends at positions 40 and 100 and the last pass at 80: at tick 10 the limit is 20 -
    // 10 = 10, at tick 20 it is 0 (the end is read there), and at tick 30 it is 50 - 30 = 20.
    int end = i < loop->passEnds.size() ? loop->passEnds[i] / 2 : loop->lastPassStart;
    return end - ticks;
}

void GameReplay::applyUpTo(int position, int& x, int& y, unsigned& flags)
{
    const Loop* loop = current();
    if (!loop) return;
    while (endAt_ < loop->passEnds.size() && loop->passEnds[endAt_] <= position) ++endAt_;
    // Every change up to the position is applied in order: pointer changes add to x and y, while
    // key and button changes toggle their bits in flags.
    for (; changeAt_ < loop->changes.size() && loop->changes[changeAt_].position <= position; ++changeAt_) {
        const Change& c = loop->changes[changeAt_];
        if (c.pointer) {
            x += c.dx;
            y += c.dy;
        } else {
            flags ^= c.flags;
        }
    }
}

bool GameReplay::nextSeed(unsigned& value)
{
    // Seeds come out in recorded order; once they run out, the call answers false and leaves value
    // as it was.
    if (seedAt_ >= seeds_.size()) return false;
    value = seeds_[seedAt_++];
    return true;
}
