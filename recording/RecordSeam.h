// RecordSeam: the seam between a game and its recording. The ticks of every pass, every read of the
// pointer, the left button and the keys a game reads, and every random seed pass through it. Three
// kinds share this one interface: a live game passes them through (LiveSeam), a recorded one writes
// them down as they go by (RecordingSeam), a replayed one takes them from its recording
// (ReplayingSeam). Where the game stands at the seam is a value of the game's own (SeamPlace); the
// seam keeps only what it reads from or writes to. Nothing of the game's rules depends on the kind.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "recording/SeamPlace.h"

class RecordSeam {
public:
    // The loops of a game whose passes change it (or its random sequence), as the recording names them.
    // A loop whose passes do different things with their ticks is split where that changes (the
    // pause, and its end: Escape let go and the music faded back).
    enum Loop { Game = 0, Intro = 1, Transition = 2, Lives = 3, Wave = 4, Pause = 5, Bonus = 6, Resume = 7 };
    // The buttons and keys a game reads, as flags.
    enum Flag : unsigned { Button = 1, Space = 2, Escape = 4 };
    // The ticks of each pass in headless play (instead of the clock).
    using Script = std::function<int()>;

    virtual ~RecordSeam() = default;
    RecordSeam(const RecordSeam&) = delete;
    RecordSeam& operator=(const RecordSeam&) = delete;

    // The game's own check at the end of every loop: fold takes the loop's check so far and folds
    // the game's score, lives and wave into it (none: the loop's check alone).
    void checkGame(std::function<std::uint32_t(std::uint32_t)> fold) { gameCheck_ = std::move(fold); }
    // Headless play: the ticks of each pass come from script; nothing waits and no frame is drawn.
    void script(Script ticksOfPass) { script_ = std::move(ticksOfPass); }
    // False when nothing waits and no frame is drawn (a script plays, a replay runs as fast as it can).
    virtual bool paced() const { return !script_; }
    // The game is to stop where it stands: the program is asked to quit, or the seam has left the
    // game (a replay departed from its recording, or the player took over a replay).
    bool leaving() const;

    // Ticks for the next pass of the current loop: the clock's or the script's, or a replay's.
    virtual int passTicks();
    // The clock's ticks so far are dropped: a loop begins counting from now (live play only).
    void freshTicks();
    // A loop that changes the game begins.
    void beginLoop(Loop kind);
    // The current loop's kind (Game outside the loops).
    Loop loop() const { return static_cast<Loop>(place_.kind); }
    // Around one tick of the wave: input read inside it is placed in that tick.
    void tickBegins();
    // The tick is over; check sums up the game's state after it (folded into the loop's check,
    // which is marked, or checked in a replay, after every RecordingCodec::MarkTicks ticks).
    void tickEnds(std::uint32_t check);
    // More of the game's state for the loop's check.
    void check(std::uint32_t value);
    // The game's end: a recording gets its last loop closed; a replay is checked to have used all of
    // its recording. False (with problem()) if a replay departed from it.
    virtual bool stop() { return true; }

    // The seed for the game's generator: wanted, or the recorded one in a replay.
    virtual unsigned seed(unsigned wanted) { return wanted; }
    // The pointer as the game reads it (x, y already hold the live value).
    virtual void pointer(int& x, int& y) { (void)x, (void)y; }
    // The live pointer read through the seam, in game pixels.
    void readPointer(int& x, int& y);
    // The left button (the fire button) as the game reads it.
    bool leftButton();
    // The left button or a key (KEY_SPACE, KEY_ESC) as the game reads it.
    bool keyDown(int scancode);
    // Fire on the game's screens (the bonuses, the pause): the left button or Space.
    bool fireDown();
    // Escape as the wave reads it, held down also by anything else that pauses the wave as Escape
    // does (the window losing the focus): the recording keeps both as Escape.
    bool escapeDown(bool alsoPausing);
    // The game reads the player's own hand and puts the pointer where the shooter is; false in a
    // replay, whose input comes from its recording and which leaves the player's pointer alone.
    virtual bool handsOn() const { return true; }
    // The game's own hold on the player's pointer and window, which a replay leaves alone: the
    // pointer put where the shooter is, held to the picture while a wave is played and let go in
    // the pause; the window's focus lost (taken, or forgotten as a wave begins or goes on).
    void placePointer(int x, int y);
    void holdPointer();
    void releasePointer();
    bool focusLost();
    void forgetFocusLoss();

    // The music volume the game's course follows (the pause's fade runs up to it and back): the
    // setting, or in a replay the one its game began with.
    virtual int musicVolume(int setting) const { return setting; }

    // Ticks of all loops since the game began.
    long ticks() const { return place_.totalTicks; }
    // Why a replay stopped before its end ("" when it did not).
    const std::string& problem() const { return why_; }
    // True when a paced replay was ended by the player's input.
    bool interrupted() const { return byPlayer_; }

protected:
    // The game's place at the seam starts afresh.
    explicit RecordSeam(SeamPlace& place);

    // What the seam does at a loop's end and beginning and at a check mark.
    virtual void loopEnds() {}
    virtual void loopBegins(Loop kind) { (void)kind; }
    virtual void marked() {}
    // A button or key flag as the game reads it: live when the seam passes it through.
    virtual bool flag(unsigned bit, bool live) { (void)bit; return live; }

    // The end of a loop sums up the game's own check (its score, lives and wave) with everything
    // checked during it.
    std::uint32_t closingCheck() const;
    // The seam leaves the game, for this reason (the first one given is kept).
    void depart(const std::string& reason);
    void departByPlayer(const std::string& reason);
    static const char* loopName(int kind);

    SeamPlace& place_;
    Script script_;

private:
    std::function<std::uint32_t(std::uint32_t)> gameCheck_;
    std::string why_;
    bool byPlayer_ = false;
};
