// RecordSeam: the seam between the game's loops and a recorded game. The ticks of every pass, every
// read of the pointer, the left button and the keys a game reads, and every random seed pass
// through it. While a game is recorded they are written down as they go by; while one is replayed
// they come from the recording instead (paced like the clock, or as fast as possible); otherwise
// they pass unchanged. Nothing of the game's rules depends on which.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class GameRecorder;
class GameReplay;

class RecordSeam {
public:
    // The loops of a game whose passes change it (or its random sequence), as the recording names them.
    // A loop whose passes do different things with their ticks is split where that changes (the
    // pause, and its end: Escape let go and the music faded back).
    enum Loop { Game = 0, Intro = 1, Transition = 2, Lives = 3, Wave = 4, Pause = 5, Bonus = 6, Resume = 7 };
    // The buttons and keys a game reads, as flags.
    enum Flag : unsigned { Button = 1, Space = 2, Escape = 4 };

    // Records from now on into recorder (not owned).
    static void record(GameRecorder* recorder);
    // Replays from now on from replay (not owned, loaded): paced at the clock's speed, or as fast as
    // it goes. A paced replay ends (quitRequested) when the real pointer moves or a button or key goes down.
    static void replay(GameReplay* replay, bool paced);
    // Back to passing everything through. A recording gets its last loop closed; a replay is checked
    // to have used all of its recording. Then false (with problem()) if the replay departed from it.
    static bool stop();
    static bool recording();
    static bool replaying();
    // Headless play: the ticks of each pass come from script (empty: the clock); nothing sleeps.
    static void script(std::function<int()> ticksOfPass);
    // Nothing waits and no frame is drawn: a script plays or a replay runs as fast as it can.
    static bool unpaced();
    // The game's own check at the end of every loop: fold takes the loop's check so far and folds
    // the game's score, lives and wave into it (none: the loop's check alone).
    static void checkGame(std::function<std::uint32_t(std::uint32_t)> fold);

    // Ticks for the next pass of the current loop (what takeTicks returns).
    static int passTicks();
    // A loop that changes the game begins.
    static void beginLoop(Loop kind);
    // The current loop's kind (Game outside the loops).
    static Loop loop();
    // Around one tick of the wave: input read inside it is placed in that tick.
    static void tickBegins();
    // The tick is over; check sums up the game's state after it (folded into the loop's check,
    // which is marked, or checked in a replay, after every RecordingCodec::MarkTicks ticks).
    static void tickEnds(std::uint32_t check);
    // More of the game's state for the loop's check.
    static void check(std::uint32_t value);

    // The seed for the game's generator: wanted, or the recorded one in a replay.
    static unsigned seed(unsigned wanted);
    // The pointer as the game reads it (x, y already hold the live value).
    static void pointer(int& x, int& y);
    // The live pointer read through the seam, in game pixels.
    static void readPointer(int& x, int& y);
    // The left button (the fire button) as the game reads it; button passes a live value through.
    static bool leftButton();
    // The left button or a key (KEY_SPACE, KEY_ESC) as the game reads it.
    static bool button(bool live);
    static bool keyDown(int scancode);
    // Escape as the wave reads it, held down also by anything else that pauses the wave as Escape
    // does (the window losing the focus): the recording keeps both as Escape.
    static bool escapeDown(bool alsoPausing);

    // The music volume the game's course follows (the pause's fade runs up to it and back): the
    // setting, or in a replay the one its game began with.
    static int musicVolume(int setting);

    // Ticks of all loops since record or replay began.
    static long ticks();
    // Why a replay stopped before its end ("" when it did not).
    static const std::string& problem();
    // True when a paced replay was ended by the player's input.
    static bool interrupted();
};

// The ticks for the next pass of a loop: those elapsed on the clock since the last call, or what a
// script or a replay gives.
int takeTicks();
