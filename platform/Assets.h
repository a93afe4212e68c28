// Assets: loads the game's pictures, songs and samples by bare file name and cuts sprite sheets;
// a missing or broken file ends the program with a message that names it.
#pragma once

#include <allegro.h>
#include <string>

#include "sound/SoundLib.h"

class Assets {
public:
    using FailHandler = void (*)(const std::string& message);

    // The largest width or height a picture of the game may have.
    static constexpr int MaxPictureSide = 4096;

    // Why a PCX file cannot be read safely ("" when it can): missing, cut short, not 256 colours or
    // true colour, wider or taller than MaxPictureSide, or lines that do not cover the width.
    static std::string pcxProblem(const char* name);
    // load_bitmap of a picture in the working directory, after pcxProblem; never returns null.
    static BITMAP* loadPicture(const char* name);
    // As loadPicture, and the picture must be at least minW x minH (a sheet about to be cut).
    static BITMAP* loadSheet(const char* name, int minW, int minH);
    // An XM song or a WAV sample (mode: FSOUND_ flags) by file name; a missing or broken file ends
    // the program with its name.
    static SongModule* loadSong(const char* file);
    static SoundSample* loadSample(const char* file, unsigned mode = FSOUND_16BIT_MONO_SIGNED);
    // A new bitmap holding the w x h area of sheet at (x, y).
    static BITMAP* cutFrame(BITMAP* sheet, int x, int y, int w, int h);
    // Reports a fatal problem with the game's files: message box, then exit code 1.
    static void fail(const std::string& message);
    // Ends the program: the message on standard error and in a message box, then the exit code.
    [[noreturn]] static void die(const std::string& message, int exitCode);
    // No 640 x 480 display could be had: the library's reason, then exit code -1.
    [[noreturn]] static void noDisplay();
    // Tests replace the fatal handler; nullptr restores the default.
    static void setFailHandler(FailHandler handler);
};
