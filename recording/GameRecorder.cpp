// GameRecorder: events as bytes; the pointer told by its change of motion; runs of equal moves as repeats.
#include "recording/GameRecorder.h"

#include <algorithm>

#include "recording/RecordingCodec.h"

using Codec = RecordingCodec;

GameRecorder::GameRecorder(GameStart start) : start_(start) {}

unsigned GameRecorder::step(int position)
{
    // The step is the distance from the last position read in this loop, taken in unsigned
    // arithmetic. openLoop sets the base back to 0, so a first read at position 6 gives step 6.
    unsigned s = static_cast<unsigned>(position - lastPosition_);
    lastPosition_ = position;
    return s;
}

void GameRecorder::flushRepeats()
{
    // A run is written as Repeat events of at most 16 moves each, with the argument holding the
    // count minus one: 20 repeats become Repeat 15, then Repeat 3.
    while (repeats_ > 0) {
        unsigned n = repeats_ > 16 ? 16 : repeats_;
        events_.push_back(Codec::event(Codec::Repeat, n - 1));
        repeats_ -= n;
    }
}

// Any other event ends a run of repeats.
void GameRecorder::endRun()
{
    flushRepeats();
    // Forgetting the last event means a move after any other event is written out, never counted
    // as a repeat of one before it. The reader also stops repeating at such an event.
    repeatableLength_ = 0;
}

void GameRecorder::seed(unsigned value)
{
    endRun();
    events_.push_back(Codec::event(Codec::Seed, 0));
    Codec::putNumber(events_, value);
}

void GameRecorder::mark(std::uint32_t check)
{
    endRun();
    events_.push_back(Codec::event(Codec::Seed, Codec::MarkArgument));
    Codec::putWord(events_, check);
}

void GameRecorder::openLoop(int kind)
{
    endRun();
    // Position, step and motion start again with each loop, as the reader's Motion does at
    // OpenLoop.
    lastPosition_ = 0;
    lastStep_ = 0;
    lastDx_ = lastDy_ = 0;
    events_.push_back(Codec::event(Codec::OpenLoop, static_cast<unsigned>(kind)));
}

void GameRecorder::closeLoop(int ticks, int lastPassStart, std::uint32_t check)
{
    endRun();
    events_.push_back(Codec::event(Codec::CloseLoop, 0));
    Codec::putNumber(events_, static_cast<unsigned>(ticks));
    // The last pass is stored as its length back from the loop's end: 120 ticks with the last pass
    // from 115 on give 5.
    Codec::putNumber(events_, static_cast<unsigned>(ticks - lastPassStart));
    Codec::putWord(events_, check);
    ticks_ += ticks;
}

void GameRecorder::append(const unsigned char* bytes, int length)
{
    // An event equal to the last repeatable one only adds to the count. Any other event first
    // flushes the count, so the repeats follow the event they copy.
    if (length == repeatableLength_ && std::equal(bytes, bytes + length, repeatable_)) {
        ++repeats_;
        return;
    }
    flushRepeats();
    events_.insert(events_.end(), bytes, bytes + length);
    std::copy(bytes, bytes + length, repeatable_);
    repeatableLength_ = length;
}

// A steady move is one byte; a move at another step two; a jump needs its numbers.
void GameRecorder::pointer(int position, int dx, int dy)
{
    unsigned s = step(position);
    int ddx = dx - lastDx_;
    int ddy = dy - lastDy_;
    bool sameStep = s == lastStep_;
    lastStep_ = s;
    lastDx_ = dx;
    lastDy_ = dy;
    // Same step, with ddx in -8..7 and ddy in -4..3, packs into one byte: ddx + 8 goes above three
    // low bits, which hold ddy + 4. For example ddx 1 and ddy -1 give 72 | 3 on top of Steady.
    if (sameStep && ddx >= -8 && ddx <= 7 && ddy >= -4 && ddy <= 3) {
        unsigned char b = static_cast<unsigned char>(Codec::Steady | (ddx + 8) << 3 | (ddy + 4));
        append(&b, 1);
        return;
    }
    // An even step below 32 goes halved into the argument, and both changes in -8..7 go as nibbles
    // in a second byte. Odd or larger steps fall through to a jump.
    if (s % 2 == 0 && s / 2 < 16 && ddx >= -8 && ddx <= 7 && ddy >= -8 && ddy <= 7) {
        unsigned char b[2] = {Codec::event(Codec::PointerStep, s / 2),
                              static_cast<unsigned char>((ddx + 8) << 4 | (ddy + 8))};
        append(b, 2);
        return;
    }
    // A jump holds the whole step and motion rather than their change, and it is never repeated.
    endRun();
    events_.push_back(Codec::event(Codec::PointerJump, 0));
    Codec::putNumber(events_, s);
    Codec::putSigned(events_, dx);
    Codec::putSigned(events_, dy);
}

void GameRecorder::toggle(int position, unsigned flags)
{
    endRun();
    events_.push_back(Codec::event(Codec::Toggle, flags));
    Codec::putNumber(events_, step(position));
}

std::vector<unsigned char> GameRecorder::finish(int score, int wave, Ending ending)
{
    endRun();
    std::vector<unsigned char> out(Codec::Magic, Codec::Magic + 4);
    out.push_back(Codec::Version);
    Codec::putNumber(out, static_cast<unsigned>(score));
    Codec::putNumber(out, static_cast<unsigned>(wave));
    Codec::putNumber(out, static_cast<std::uint64_t>(ticks_));
    out.push_back(static_cast<unsigned char>(ending));
    Codec::putNumber(out, static_cast<unsigned>(start_.musicVolume));
    Codec::putSigned(out, start_.waspEntries);
    out.insert(out.end(), events_.begin(), events_.end());
    out.push_back(Codec::event(Codec::End, 0));
    // The checksum covers every byte before it, from the magic through End.
    Codec::putWord(out, Codec::checksum(out.data(), out.size()));
    return out;
}
