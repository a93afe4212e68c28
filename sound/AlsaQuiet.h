// AlsaQuiet: keeps the ALSA library's own error lines ("ALSA lib ...") off the terminal while SDL
// looks for a sound device; the game says in its own one line when there is none.
#pragma once

class AlsaQuiet {
public:
    // Loads libasound (when the system has it) and gives it an error handler that prints nothing.
    // The library stays loaded, so SDL, which loads the same library, reports through the handler.
    // True when the handler is in place; calling again does nothing more.
    static bool install();
};
