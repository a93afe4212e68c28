// TestPad: serves the end-to-end tests only. When SCOLO_TEST_PAD names a file or FIFO, a pad is
// plugged in through SDL's own virtual joystick and the lines read from that file drive it:
// "axis leftx -20000", "button a 1", "unplug", "plug". The game takes and reads this pad through the
// same code as a real one (PadInput). Without the variable nothing of this happens.
#pragma once

#include <string>

typedef struct _SDL_Joystick SDL_Joystick;

class TestPad {
public:
    // Opens the command file and plugs the virtual pad in, when the variable is set (after SDL's
    // controller support has started, before its pads are looked for).
    static void start();
    // Carries out the commands written since the last call, up to and including the first button
    // change (the rest wait for the next call); on the thread that looks at the pads.
    static void apply();
    // Pulls the pad out and closes the file.
    static void stop();

    // One command line; false (with a message) when it is not one.
    static bool command(const std::string& line);

private:
    static void plug();
    static void unplug();
};
