// RecordingCodec: the byte format of a recorded game: its header, the event codes, variable-length
// numbers and the checksum that the recorder writes and the replay checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What a game's course depends on besides its input and random seeds, as it stood when the game
// began (version 2 keeps it after the result): the music volume, which the pause's fade runs up to
// and back from a tick a level, and the wasp's entries so far, which set its waits and which the
// program keeps from game to game.
struct GameStart {
    int musicVolume = 128;
    int waspEntries = -1;
};

class RecordingCodec {
public:
    // "SREC", then the version byte. Version 1 lacks what the game started with (read as the
    // defaults of a fresh program: music volume 128, no wasp entry yet) and the check marks.
    static constexpr unsigned char Magic[4] = {'S', 'R', 'E', 'C'};
    static constexpr unsigned char Version = 2;
    static constexpr unsigned char FirstVersion = 1;
    // A wave writes a check mark after every this many of its ticks, so that a replay leaving its
    // recording is found within a minute of play however long the recording says the wave ran.
    static constexpr int MarkTicks = 1 << 16;

    // An event is one byte. A pointer move read at the same step after the last one, with its
    // change of direction small (the steady motion of a hand), is that byte alone: the top bit set,
    // the change of dx in the next four bits (-8..7) and of dy in the low three (-4..3). Every other
    // event has its code in bits 4 to 6 and a small argument in the low four, and carries numbers.
    enum Code : unsigned char {
        OpenLoop = 0,      // argument: the loop's kind
        CloseLoop = 1,     // ticks, ticks of the last pass, 4-byte check
        Seed = 2,          // argument 0: a seed of the game's generator; argument 1 (version 2): a check
                           // mark, the wave's 4-byte check after every MarkTicks-th tick
        PointerStep = 3,   // argument: whole ticks since the last change; one byte, the change of
                           // dx + 8 << 4 | the change of dy + 8
        PointerJump = 4,   // position step, signed dx, signed dy
        Toggle = 5,        // argument: the flags that changed; position step
        Repeat = 6,        // argument: the last steady move or PointerStep again, argument + 1 times
        End = 7,           // end of the events
    };
    static constexpr unsigned MarkArgument = 1;
    static constexpr unsigned char Steady = 0x80;
    static unsigned char event(Code code, unsigned argument) { return static_cast<unsigned char>(code << 4 | (argument & 15)); }
    static bool steady(unsigned char byte) { return (byte & Steady) != 0; }
    static Code codeOf(unsigned char byte) { return static_cast<Code>(byte >> 4 & 7); }
    static unsigned argumentOf(unsigned char byte) { return byte & 15u; }

    static void putNumber(std::vector<unsigned char>& out, std::uint64_t value);
    static void putSigned(std::vector<unsigned char>& out, std::int64_t value);
    static void putWord(std::vector<unsigned char>& out, std::uint32_t value);
    // Each reads at `at` and moves it on; false when the bytes end or the number is malformed.
    static bool getNumber(const std::vector<unsigned char>& in, std::size_t& at, std::uint64_t& value);
    static bool getSigned(const std::vector<unsigned char>& in, std::size_t& at, std::int64_t& value);
    static bool getWord(const std::vector<unsigned char>& in, std::size_t& at, std::uint32_t& value);

    // FNV-1a over the bytes, the check at the end of a recording.
    static std::uint32_t checksum(const unsigned char* data, std::size_t size);
    // One more value folded into a running check of the game's state.
    static std::uint32_t fold(std::uint32_t check, std::uint32_t value) { return (check ^ value) * 16777619u; }
    static constexpr std::uint32_t FoldStart = 2166136261u;
};
