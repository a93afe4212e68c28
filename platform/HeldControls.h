// HeldControls: the keyboard's and a game pad's controls as the game reads them, folded into what
// the mouse player has: directions for the shooter's aim, and Space and Escape. Return and the pad's
// fire buttons count as Space, the pad's Back and east buttons as Escape, so everything a game reads
// still passes the recording seam as one of its three flags and a replay needs neither.
#pragma once

// What a game pad holds, as its reader (PadInput) last saw it.
struct PadState {
    int stickX = 0;  // the left stick, -32768 .. 32767
    int stickY = 0;
    int padX = 0;    // the d-pad, -1, 0, +1
    int padY = 0;
    bool fire = false;   // the south button or the right trigger
    bool back = false;   // Back/Select or the east button
    bool start = false;
};

class HeldControls {
public:
    // The pad's state from now on (all released when no pad is there); set on the input thread.
    static void setPad(const PadState& pad);
    // The pad as the game reads it: a d-pad way or button pressed and let go again since the game
    // last looked counts as down, as a key's tap does (see held).
    static PadState pad();

    // Held direction keys and d-pad: -1 (left, up), 0 or +1 (right, down).
    static int directionX();
    static int directionY();
    // A scancode as the game reads it: KEY_SPACE also for Return and the pad's fire, KEY_ESC also
    // for the pad's Back; Start pressed in a wave counts as Escape (it pauses), pressed elsewhere as
    // Space outside the wave (it resumes, takes an item). Any other scancode is the key itself.
    // inWave: a wave is being played (its Start pauses).
    static bool keyDown(int scancode, bool inWave);
    // Any key or pad button held, or the stick out of its dead zone.
    static bool anyHeld();

    // A key as the game reads it: held, or tapped since the game last looked. A tap that goes down
    // and up while a frame stalls would be gone from key[] before the game looks; noted as it
    // happens, it counts as down until the next tick or frame (settle), or for TapMillis of the
    // game's looking at it where no tick or frame comes (a loop waiting for the key to be let go).
    // A tap no look has read within two ticks or frames is dropped.
    static bool held(int scancode);
    // From the keyboard's thread: a press (top bit clear) or release of a scancode.
    static void keyEvent(int scancode);
    // Notes every press from now on (after install_keyboard).
    static void listen();
    // A tick or frame is over: the taps it saw count as let go.
    static void settle();
    static constexpr int TapMillis = 50;
};
