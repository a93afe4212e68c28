// Recording format: what the recorder writes the replay reads back exactly (loops, ticks, random
// seeds, every input change at its position, long runs of equal steps); a recording that is cut,
// altered, of another version or not a recording at all is refused with a reason, and every bound of
// the loader holds at its edge; a replay's passes
// end where the recorded game read a change between ticks and run the last pass of a loop whole;
// twenty minutes of a hand never resting on the mouse stay well under 200 KB.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "recording/GameRecorder.h"
#include "recording/GameReplay.h"
#include "recording/RecordingCodec.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The checksum made right again after a deliberate change of the content.
Bytes reseal(Bytes bytes)
{
    bytes.resize(bytes.size() - 4);
    std::uint32_t sum = RecordingCodec::checksum(bytes.data(), bytes.size());
    RecordingCodec::putWord(bytes, sum);
    return bytes;
}

// A small game: the first loop, a wave with pointer moves of every size, buttons and keys, a seed.
Bytes sampleRecording()
{
    GameRecorder r;
    r.openLoop(0);
    r.seed(0xFFFFFFFFu);
    r.closeLoop(0, 0, 7);
    r.openLoop(4);
    for (int i = 0; i < 70; ++i) r.pointer(2 * i + 1, 1, -1);  // a long run of equal small steps
    r.pointer(141, 300, -200);                                  // a jump
    r.toggle(142, 1);
    r.toggle(142, 4);                                           // two changes at one position
    r.pointer(400, -8, 7);                                      // a step of 129 positions
    r.seed(12345);
    r.closeLoop(300, 290, 0xDEADBEEF);
    return r.finish(4321, 3, GameRecorder::Over);
}

TEST(RecordingTest, TheReplayReadsBackEverythingRecorded)
{
    GameReplay replay;
    std::string problem;
    ASSERT_TRUE(replay.load(sampleRecording(), problem)) << problem;
    EXPECT_EQ(replay.score, 4321);
    EXPECT_EQ(replay.wave, 3);
    EXPECT_EQ(replay.ticks, 300);
    EXPECT_EQ(replay.ending, GameRecorder::Over);
    EXPECT_EQ(replay.seeds(), (std::vector<unsigned>{0xFFFFFFFFu, 12345}));
    ASSERT_EQ(replay.loops().size(), 2u);
    const GameReplay::Loop& wave = replay.loops()[1];
    EXPECT_EQ(wave.kind, 4);
    EXPECT_EQ(wave.ticks, 300);
    EXPECT_EQ(wave.lastPassStart, 290);
    EXPECT_EQ(wave.check, 0xDEADBEEFu);
    ASSERT_EQ(wave.changes.size(), 74u);
    EXPECT_EQ(wave.changes[69].position, 139);
    EXPECT_EQ(wave.changes[69].dx, 1);
    EXPECT_EQ(wave.changes[69].dy, -1);
    EXPECT_EQ(wave.changes[70].position, 141);
    EXPECT_EQ(wave.changes[70].dx, 300);
    EXPECT_EQ(wave.changes[70].dy, -200);
    EXPECT_EQ(wave.changes[71].flags, 1u);
    EXPECT_EQ(wave.changes[72].position, 142);
    EXPECT_EQ(wave.changes[72].flags, 4u);
    EXPECT_EQ(wave.changes[73].position, 400);

    int x = 0, y = 0;
    unsigned flags = 0;
    GameReplay::Cursor at;
    ASSERT_TRUE(replay.nextLoop(at, 4));
    replay.applyUpTo(at, 141, x, y, flags);
    EXPECT_EQ(x, 370);
    EXPECT_EQ(y, -270);
    EXPECT_EQ(flags, 0u);
    replay.applyUpTo(at, 142, x, y, flags);
    EXPECT_EQ(flags, 5u);
}

TEST(RecordingTest, DamagedOrForeignRecordingsAreRefused)
{
    const Bytes good = sampleRecording();
    std::string problem;
    GameReplay replay;
    // Cut anywhere.
    for (std::size_t n = 0; n < good.size(); ++n) {
        Bytes cut(good.begin(), good.begin() + long(n));
        EXPECT_FALSE(replay.load(cut, problem)) << "cut to " << n << " bytes";
    }
    // Any byte altered.
    for (std::size_t i = 0; i < good.size(); ++i) {
        Bytes bad = good;
        bad[i] ^= 0x10;
        EXPECT_FALSE(replay.load(bad, problem)) << "byte " << i << " altered";
    }
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    };
    Bytes otherVersion = good;
    otherVersion[4] = 3;
    Bytes random(300);
    std::mt19937 rng(7);
    for (auto& b : random) b = static_cast<unsigned char>(rng());
    Bytes trailing = good;
    trailing.insert(trailing.end() - 4, {0x20, 0x00});  // more events after the end
    Bytes wrongTotal = good;
    wrongTotal[8] = 0xAD;  // 301 ticks in the result (score E1 21, wave 03, ticks AC 02 from byte 5)
    Bytes nested = sampleRecording();
    // A loop opened inside the first one (opened at byte 14, after the result, the ending, the
    // music volume 80 01 and the wasp's entries 01).
    nested.insert(nested.begin() + 15, 0x04);
    for (const Case& c : {Case{"empty", {}, "not a recorded game"},
                          Case{"another program's file", Bytes{'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0}, "not a recorded game"},
                          Case{"another version", reseal(otherVersion), "another version"},
                          Case{"random bytes", random, "not a recorded game"},
                          Case{"events after the end", reseal(trailing), "follow the end"},
                          Case{"ticks that do not add up", reseal(wrongTotal), "do not add up"},
                          Case{"a loop inside a loop", reseal(nested), "inside another"}}) {
        problem.clear();
        EXPECT_FALSE(replay.load(c.bytes, problem)) << c.what;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << c.what << ": " << problem;
        EXPECT_TRUE(replay.loops().empty()) << c.what;
    }
}

// The header of a hand-made recording: its version, the result, how the game ended and (from
// version 2) what the game began with.
struct Header {
    int version = 2;
    std::uint64_t score = 10;
    std::uint64_t wave = 1;
    std::uint64_t ticks = 0;
    unsigned char ending = 1;
    std::uint64_t volume = 128;
    std::int64_t entries = -1;
};

// A recording made by hand: the header, the events as given, the end and a right checksum.
Bytes madeWith(const Header& h, const Bytes& events)
{
    Bytes b = {'S', 'R', 'E', 'C', static_cast<unsigned char>(h.version)};
    RecordingCodec::putNumber(b, h.score);
    RecordingCodec::putNumber(b, h.wave);
    RecordingCodec::putNumber(b, h.ticks);
    b.push_back(h.ending);
    if (h.version >= 2) {
        RecordingCodec::putNumber(b, h.volume);
        RecordingCodec::putSigned(b, h.entries);
    }
    b.insert(b.end(), events.begin(), events.end());
    b.push_back(RecordingCodec::event(RecordingCodec::End, 0));
    RecordingCodec::putWord(b, RecordingCodec::checksum(b.data(), b.size()));
    return b;
}

// The same with a score of 10 at wave 1 and the header's other fields as given.
Bytes handMade(int version, const Bytes& events, std::uint64_t ticks = 0, std::uint64_t volume = 128,
               std::int64_t entries = -1, unsigned char ending = 1)
{
    Header h;
    h.version = version;
    h.ticks = ticks;
    h.volume = volume;
    h.entries = entries;
    h.ending = ending;
    return madeWith(h, events);
}

Bytes number(std::uint64_t n)
{
    Bytes b;
    RecordingCodec::putNumber(b, n);
    return b;
}

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Bytes OpenGame = {RecordingCodec::event(RecordingCodec::OpenLoop, 0)};
const Bytes OpenWave = {RecordingCodec::event(RecordingCodec::OpenLoop, 4)};
Bytes closeLoop(std::uint64_t ticks, std::uint64_t lastPass = 0)
{
    return Bytes{RecordingCodec::event(RecordingCodec::CloseLoop, 0)} + number(ticks) + number(lastPass) +
           Bytes{0, 0, 0, 0};
}

TEST(RecordingTest, WhatTheGameBeganWithIsKeptAndAFirstVersionRecordingStillLoads)
{
    GameStart start;
    start.musicVolume = 64;
    start.waspEntries = 5;
    GameRecorder r(start);
    r.openLoop(0);
    r.closeLoop(0, 0, 0);
    GameReplay replay;
    std::string problem;
    ASSERT_TRUE(replay.load(r.finish(1, 1, GameRecorder::Over), problem)) << problem;
    EXPECT_EQ(replay.version, 2);
    EXPECT_EQ(replay.start.musicVolume, 64);
    EXPECT_EQ(replay.start.waspEntries, 5);
    // A first-version recording holds no start: it is read as a fresh program's with the defaults.
    ASSERT_TRUE(replay.load(handMade(1, OpenGame + closeLoop(5), 5), problem)) << problem;
    EXPECT_EQ(replay.version, 1);
    EXPECT_EQ(replay.start.musicVolume, 128);
    EXPECT_EQ(replay.start.waspEntries, -1);
}

// Every count and position is checked before it is used: hand-made recordings with numbers past
// anything a game holds are refused with their reason, and none decodes to more than a game can.
TEST(RecordingTest, HandMadeNumbersPastWhatAGameHoldsAreRefused)
{
    using Codec = RecordingCodec;
    const Bytes jumpFar = Bytes{Codec::event(Codec::PointerJump, 0)} + number(2 * GameReplay::MostTicks) + number(2) +
                          number(2);
    // 4 MiB of repeated steady moves: 16 moves a byte, 67 million in all.
    Bytes repeats = OpenWave + Bytes{Codec::Steady | 8 << 3 | 4};
    repeats.resize(repeats.size() + (4u << 20), Codec::event(Codec::Repeat, 15));
    Bytes mark = {Codec::event(Codec::Seed, Codec::MarkArgument), 1, 2, 3, 4};
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    };
    for (const Case& c : {
             Case{"positions adding up past any loop", handMade(2, OpenWave + jumpFar + jumpFar + closeLoop(10), 10),
                  "beyond any loop"},
             Case{"repeats past what a game holds", handMade(2, repeats + closeLoop(100), 100), "more input changes"},
             Case{"a game longer than any", handMade(2, OpenWave + closeLoop(GameReplay::MostTicks + 1),
                                                     GameReplay::MostTicks + 1), "result is damaged"},
             Case{"a loop longer than any game", handMade(2, OpenWave + closeLoop(GameReplay::MostTicks + 1),
                                                         GameReplay::MostTicks), "damaged end of a loop"},
             Case{"loops longer than any game together",
                  handMade(2, OpenWave + closeLoop(GameReplay::MostTicks) + OpenWave + closeLoop(5),
                           GameReplay::MostTicks), "do not add up"},
             Case{"an unknown ending", handMade(2, OpenGame + closeLoop(0), 0, 128, -1, 9), "result is damaged"},
             Case{"a music volume past any setting", handMade(2, OpenGame + closeLoop(0), 0, 256), "began with"},
             Case{"a wasp count below none", handMade(2, OpenGame + closeLoop(0), 0, 128, -2), "began with"},
             Case{"a check mark in a first version", handMade(1, OpenWave + mark + closeLoop(1 << 17), 1 << 17),
                  "random seed"},
             Case{"more check marks than ticks", handMade(2, OpenWave + mark + closeLoop(100), 100), "check marks"},
             Case{"a check mark outside a wave", handMade(2, OpenGame + mark + closeLoop(1 << 17), 1 << 17), "check marks"},
             Case{"a loop of no known kind", handMade(2, Bytes{Codec::event(Codec::OpenLoop, 12)} + closeLoop(0)),
                  "unknown kind"},
             Case{"a pointer move past any screen",
                  handMade(2, OpenWave + Bytes{Codec::event(Codec::PointerJump, 0)} + number(1) + number(70000) +
                                  number(0) + closeLoop(1), 1), "damaged pointer"},
         }) {
        GameReplay replay;
        std::string problem;
        EXPECT_FALSE(replay.load(c.bytes, problem)) << c.what;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << c.what << ": " << problem;
        EXPECT_TRUE(replay.loops().empty()) << c.what;
    }
    // The most a wave may hold with its marks still loads.
    Bytes marks = OpenWave;
    for (int i = 0; i < 2; ++i) marks = marks + mark;
    GameReplay replay;
    std::string problem;
    EXPECT_TRUE(replay.load(handMade(2, marks + closeLoop(2 << 16), 2 << 16), problem)) << problem;
}

Bytes signedNumber(std::int64_t n)
{
    Bytes b;
    RecordingCodec::putSigned(b, n);
    return b;
}

Bytes openLoop(unsigned kind)
{
    return {RecordingCodec::event(RecordingCodec::OpenLoop, kind)};
}

Bytes seedOf(std::uint64_t value)
{
    return Bytes{RecordingCodec::event(RecordingCodec::Seed, 0)} + number(value);
}

Bytes jump(std::uint64_t step, std::int64_t dx, std::int64_t dy)
{
    return Bytes{RecordingCodec::event(RecordingCodec::PointerJump, 0)} + number(step) + signedNumber(dx) +
           signedNumber(dy);
}

Bytes toggle(unsigned flags, std::uint64_t step)
{
    return Bytes{RecordingCodec::event(RecordingCodec::Toggle, flags)} + number(step);
}

// A pointer move at 2 x halfSteps positions on, its motion changed by (ddx, ddy) (-8..7 each).
Bytes stepMove(unsigned halfSteps, int ddx, int ddy)
{
    return {RecordingCodec::event(RecordingCodec::PointerStep, halfSteps),
            static_cast<unsigned char>((ddx + 8) << 4 | (ddy + 8))};
}

// A steady pointer move: the last step again, its motion changed by (ddx, ddy) (-8..7, -4..3).
Bytes steadyMove(int ddx, int ddy)
{
    return {static_cast<unsigned char>(RecordingCodec::Steady | (ddx + 8) << 3 | (ddy + 4))};
}

// n pointer changes at a loop's first position (a steady move of nothing and its repeats, 16 a byte).
Bytes sameChanges(long n)
{
    Bytes b = steadyMove(0, 0);
    for (long left = n - 1; left > 0; left -= 16)
        b.push_back(RecordingCodec::event(RecordingCodec::Repeat, static_cast<unsigned>(std::min(left, 16L) - 1)));
    return b;
}

// n check marks of a wave.
Bytes marks(int n)
{
    Bytes b;
    for (int i = 0; i < n; ++i) b = b + Bytes{RecordingCodec::event(RecordingCodec::Seed, RecordingCodec::MarkArgument), 1, 2, 3, 4};
    return b;
}

// A random seed of 1 written in `length` bytes (a number may run to ten bytes, padded with zeros).
Bytes seedOneIn(int length)
{
    Bytes b = {RecordingCodec::event(RecordingCodec::Seed, 0), 0x81};
    b.insert(b.end(), std::size_t(length - 2), 0x80);
    b.push_back(0x00);
    return b;
}

// Every bound the loader checks, at its edge: the most (or least) it allows loads, one past it is
// refused with its reason. The bounds are written out as docs/recordings.md gives them (2^23 ticks,
// two input changes a tick plus 1,024 and 9,437,184 at most, ...), not taken from the loader's own
// constants, so that a bound moved in the code is seen here.
TEST(RecordingTest, EveryBoundOfTheLoaderHoldsAtItsEdge)
{
    const std::uint64_t T = std::uint64_t(1) << 23;  // the most ticks of a game, and of a loop
    const std::uint64_t P = 2 * T;                   // the last position in a loop of T ticks
    const long MostChanges = 9437184;                // 2^23 + 2^20 input changes in any game
    const std::uint64_t MostScore = std::uint64_t(1) << 30;
    const std::uint64_t MostWave = 1000000;
    const std::int64_t MostEntries = std::int64_t(1) << 24;
    const std::int64_t MostDelta = 32767;            // a pointer move, in pixels
    const std::uint64_t MarkTicks = 65536;
    const Bytes OpenResume = openLoop(7);
    const auto ticks = [](std::uint64_t t) {
        Header h;
        h.ticks = t;
        return h;
    };
    // The shortest game under a header with the defaults but for what `set` changes.
    const auto headed = [](auto set) {
        Header h;
        set(h);
        return madeWith(h, OpenGame + closeLoop(0));
    };
    struct Case {
        const char* bound;
        Bytes most;  // at the bound
        Bytes past;  // one past it
        const char* reason;
    };
    const Case cases[] = {
        // The header.
        {"newest version", madeWith(Header{}, OpenGame + closeLoop(0)),
         headed([&](Header& h) { h.version = 3; }), "another version"},
        {"oldest version", headed([&](Header& h) { h.version = 1; }),
         headed([&](Header& h) { h.version = 0; }), "another version"},
        {"score", headed([&](Header& h) { h.score = MostScore; }),
         headed([&](Header& h) { h.score = MostScore + 1; }),
         "result is damaged"},
        {"highest wave", headed([&](Header& h) { h.wave = MostWave; }),
         headed([&](Header& h) { h.wave = MostWave + 1; }), "result is damaged"},
        {"lowest wave", headed([&](Header& h) { h.wave = 1; }),
         headed([&](Header& h) { h.wave = 0; }), "result is damaged"},
        {"ticks of the game", madeWith(ticks(T), OpenWave + closeLoop(T)),
         madeWith(ticks(T + 1), OpenWave + closeLoop(T + 1)), "result is damaged"},
        {"ending", headed([&](Header& h) { h.ending = 2; }),
         headed([&](Header& h) { h.ending = 3; }), "result is damaged"},
        {"music volume", headed([&](Header& h) { h.volume = 255; }),
         headed([&](Header& h) { h.volume = 256; }), "began with"},
        {"most wasp entries", headed([&](Header& h) { h.entries = MostEntries; }),
         headed([&](Header& h) { h.entries = MostEntries + 1; }),
         "began with"},
        {"fewest wasp entries", headed([&](Header& h) { h.entries = -1; }),
         headed([&](Header& h) { h.entries = -2; }), "began with"},
        // Loops.
        {"loop kind", madeWith(Header{}, OpenResume + closeLoop(0)), madeWith(Header{}, openLoop(8) + closeLoop(0)),
         "unknown kind"},
        {"ticks of a loop", madeWith(ticks(T), OpenWave + closeLoop(T)), madeWith(ticks(T), OpenWave + closeLoop(T + 1)),
         "damaged end of a loop"},
        // Refused as the total passes, before the loop of no known kind after it is read.
        {"ticks of the loops together",
         madeWith(ticks(T), OpenGame + closeLoop(T - 1) + OpenWave + closeLoop(1) + OpenResume + closeLoop(0)),
         madeWith(ticks(T), OpenGame + closeLoop(T) + OpenWave + closeLoop(1) + openLoop(8) + closeLoop(0)),
         "do not add up"},
        {"a loop's last pass", madeWith(ticks(10), OpenWave + closeLoop(10, 10)),
         madeWith(ticks(10), OpenWave + closeLoop(10, 11)), "damaged end of a loop"},
        {"check marks of a wave", madeWith(ticks(2 * MarkTicks), OpenWave + marks(2) + closeLoop(2 * MarkTicks)),
         madeWith(ticks(2 * MarkTicks - 1), OpenWave + marks(2) + closeLoop(2 * MarkTicks - 1)), "check marks"},
        // Input changes: where they lie, how many there are, what they hold.
        {"a change in its loop", madeWith(ticks(10), OpenWave + toggle(1, 20) + closeLoop(10)),
         madeWith(ticks(10), OpenWave + toggle(1, 21) + closeLoop(10)), "beyond its loop"},
        {"a change in any loop", madeWith(ticks(T), OpenWave + toggle(1, P - 1) + toggle(1, 1) + closeLoop(T)),
         madeWith(ticks(T), OpenWave + toggle(1, P) + toggle(1, 1) + closeLoop(T)), "beyond any loop"},
        {"a button's step", madeWith(ticks(T), OpenWave + toggle(1, P) + closeLoop(T)),
         madeWith(ticks(T), OpenWave + toggle(1, P + 1) + closeLoop(T)), "damaged button or key event"},
        {"a pointer jump's step", madeWith(ticks(T), OpenWave + jump(P, 0, 0) + closeLoop(T)),
         madeWith(ticks(T), OpenWave + jump(P + 1, 0, 0) + closeLoop(T)), "damaged pointer event"},
        {"changes of a short game", madeWith(ticks(100), OpenWave + sameChanges(2 * 100 + 1024) + closeLoop(100)),
         madeWith(ticks(100), OpenWave + sameChanges(2 * 100 + 1025) + closeLoop(100)), "more input changes"},
        {"changes of any game", madeWith(ticks(T), OpenWave + sameChanges(MostChanges) + closeLoop(T)),
         madeWith(ticks(T), OpenWave + sameChanges(MostChanges + 1) + closeLoop(T)), "more input changes"},
        {"most button and key flags", madeWith(ticks(1), OpenWave + toggle(7, 0) + closeLoop(1)),
         madeWith(ticks(1), OpenWave + toggle(8, 0) + closeLoop(1)), "damaged button or key event"},
        {"fewest button and key flags", madeWith(ticks(1), OpenWave + toggle(1, 0) + closeLoop(1)),
         madeWith(ticks(1), OpenWave + toggle(0, 0) + closeLoop(1)), "damaged button or key event"},
        {"a jump right", madeWith(ticks(1), OpenWave + jump(1, MostDelta, 0) + closeLoop(1)),
         madeWith(ticks(1), OpenWave + jump(1, MostDelta + 1, 0) + closeLoop(1)), "damaged pointer event"},
        {"a jump left", madeWith(ticks(1), OpenWave + jump(1, -MostDelta, 0) + closeLoop(1)),
         madeWith(ticks(1), OpenWave + jump(1, -MostDelta - 1, 0) + closeLoop(1)), "damaged pointer event"},
        {"a jump down", madeWith(ticks(1), OpenWave + jump(1, 0, MostDelta) + closeLoop(1)),
         madeWith(ticks(1), OpenWave + jump(1, 0, MostDelta + 1) + closeLoop(1)), "damaged pointer event"},
        {"a jump up", madeWith(ticks(1), OpenWave + jump(1, 0, -MostDelta) + closeLoop(1)),
         madeWith(ticks(1), OpenWave + jump(1, 0, -MostDelta - 1) + closeLoop(1)), "damaged pointer event"},
        {"a step's motion", madeWith(ticks(1), OpenWave + jump(0, MostDelta - 7, 0) + stepMove(0, 7, 0) + closeLoop(1)),
         madeWith(ticks(1), OpenWave + jump(0, MostDelta - 6, 0) + stepMove(0, 7, 0) + closeLoop(1)),
         "damaged pointer event"},
        {"a steady move's motion",
         madeWith(ticks(1), OpenWave + jump(0, 0, -MostDelta + 3) + steadyMove(0, -3) + closeLoop(1)),
         madeWith(ticks(1), OpenWave + jump(0, 0, -MostDelta + 2) + steadyMove(0, -3) + closeLoop(1)),
         "damaged pointer event"},
        // Random seeds.
        {"random seed", madeWith(Header{}, OpenGame + seedOf(0xFFFFFFFFu) + closeLoop(0)),
         madeWith(Header{}, OpenGame + seedOf(0x100000000u) + closeLoop(0)), "damaged random seed"},
        {"a number's length", madeWith(Header{}, OpenGame + seedOneIn(10) + closeLoop(0)),
         madeWith(Header{}, OpenGame + seedOneIn(11) + closeLoop(0)), "damaged random seed"},
    };
    for (const Case& c : cases) {
        GameReplay replay;
        std::string problem;
        EXPECT_TRUE(replay.load(c.most, problem)) << c.bound << ", at the bound: " << problem;
        problem.clear();
        EXPECT_FALSE(replay.load(c.past, problem)) << c.bound << ", one past the bound";
        EXPECT_NE(problem.find(c.reason), std::string::npos) << c.bound << ", one past the bound: " << problem;
        EXPECT_TRUE(replay.loops().empty()) << c.bound;
    }
}

TEST(RecordingTest, PassesEndWhereTheGameReadAChangeBetweenTicksAndTheLastPassRunsWhole)
{
    GameRecorder r;
    r.openLoop(0);
    r.closeLoop(0, 0, 0);
    r.openLoop(6);
    r.toggle(0, 1);       // read before the first tick
    r.pointer(41, 2, 2);  // read inside tick 20: no pass needs to end there
    r.toggle(60, 4);      // read between passes after tick 30
    r.toggle(60, 4);
    r.closeLoop(100, 90, 0);
    GameReplay replay;
    std::string problem;
    ASSERT_TRUE(replay.load(r.finish(0, 1, GameRecorder::Quit), problem)) << problem;
    GameReplay::Cursor at;
    ASSERT_TRUE(replay.nextLoop(at, 6));
    int x = 0, y = 0;
    unsigned flags = 0;
    // Each step: where the loop stands, the ticks its next pass may run, then a read there.
    struct Step {
        int at, limit;
    };
    for (Step step : {Step{0, 0}, Step{0, 30}, Step{30, 0}, Step{30, 60}, Step{31, 59}, Step{90, 10}, Step{95, 5},
                      Step{100, 0}}) {
        EXPECT_EQ(replay.passLimit(at, step.at), step.limit) << "from tick " << step.at;
        replay.applyUpTo(at, 2 * step.at, x, y, flags);
    }
    EXPECT_EQ(flags, 1u);
    EXPECT_EQ(x, 2);
}

TEST(RecordingTest, TwentyMinutesOfAHandAlwaysOnTheMouseStayWellUnder200KB)
{
    // The pointer changes on every look at the input for twenty minutes: Allegro takes in the X
    // pointer every 10 ms, which the wave reads in the first tick of its next pass (9 to 11 ticks
    // later); a hand sweeps the zone with a speed that changes smoothly, up to 25 px per 10 ms, and
    // now and then flicks the mouse somewhere else; the button goes down and up twice a second.
    std::mt19937 rng(3);
    GameRecorder r;
    r.openLoop(0);
    r.closeLoop(0, 0, 0);
    const int ticks = 20 * 60 * 1000;
    r.openLoop(4);
    int vx = 0, vy = 0, x = 320, y = 400;
    for (int t = 0; t < ticks; t += 10 + (rng() % 10 == 0 ? int(rng() % 3) - 1 : 0)) {
        vx = std::max(-25, std::min(25, vx + int(rng() % 5) - 2));
        vy = std::max(-4, std::min(4, vy + int(rng() % 3) - 1));
        if ((x < 40 && vx < 0) || (x > 600 && vx > 0)) vx = -vx;
        if ((y < 372 && vy < 0) || (y > 428 && vy > 0)) vy = -vy;
        int dx = vx, dy = vy;
        if (rng() % 200 == 0) dx = int(rng() % 400) - 200;  // a flick
        x += dx;
        y += dy;
        r.pointer(2 * t + 1, dx, dy);
        if (rng() % 50 == 0) r.toggle(2 * t + 1, 1);
    }
    r.closeLoop(ticks, ticks - 3, 0);
    Bytes bytes = r.finish(100000, 20, GameRecorder::Over);
    std::printf("twenty minutes of a hand always on the mouse: %zu bytes\n", bytes.size());
    EXPECT_LT(bytes.size(), 160u * 1024);
}

} // namespace
