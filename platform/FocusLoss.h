// FocusLoss: notes when the game's window loses the keyboard focus (another window taken, a desktop
// switched), so a wave can pause as if Escape had been pressed. The library reports it on its
// input thread: the callback only sets a flag, which the wave reads.
#pragma once

class FocusLoss {
public:
    // Asks the library to report focus losses of the display now set (again after every new mode).
    static void watch();
    // True once the focus was lost since the last take() or clear(); answering clears it.
    static bool take();
    // Forgets a loss (a wave starts afresh, a pause ends).
    static void clear();
    // What the library's report does (tests).
    static void lost();
};
