// DisplayLoss: the X connection breaking (the desktop session ending, the server gone) ends the
// game as a quit does, from the main thread. Xlib's I/O error handler runs on whichever thread saw
// the break; it only notes the loss, says so in one line and asks for the quit, and its exit handler
// returns instead of ending the process, so no helper thread runs exit()'s clean-up beside the main
// thread's, and later Xlib calls on the dead connection mostly return at once. A call already under
// way when the connection broke may never return, though: should the main thread not have ended the
// program a second after the loss, a watch ends the process at once (_exit, no clean-up: every file
// the game writes is replaced in one step, so none is left half-written).
#pragma once

class DisplayLoss {
public:
    // Takes over Xlib's I/O error handling for the library's display (once it is open).
    static void watch();
    // The display has gone.
    static bool lost();
    // The exit code the program ends with: 1 when the display went before any quit was asked for.
    static int exitCode();
};
