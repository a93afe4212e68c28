// Test helpers: a temporary working folder, fixture pictures written as PCX, and a fatal-error
// handler that throws so tests can see a reported failure instead of an exit.
#pragma once

#include <allegro.h>
#include <stdexcept>
#include <string>

#include "platform/Assets.h"

// Thrown by the test fail handler installed by FailCatcher.
struct AssetFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// While alive, Assets::fail throws AssetFailure instead of ending the program.
class FailCatcher {
public:
    FailCatcher();
    ~FailCatcher();
};

// While alive, the working directory is a fresh empty temporary folder (removed afterwards).
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return dir_; }
    // Writes bytes to a file in the folder.
    void writeFile(const std::string& name, const std::string& bytes) const;
    // Reads a whole file from the folder ("" when missing).
    std::string readFile(const std::string& name) const;

private:
    std::string dir_;
    std::string oldCwd_;
};

// A memory bitmap filled with one colour (default: opaque white).
BITMAP* solidBitmap(int w, int h, int colour = -1);
// Saves a w x h picture of one colour as name.pcx in the working directory.
void writeSolidPcx(const std::string& name, int w, int h, int colour = -1);
// Fully opaque stand-ins for every picture the mushroom field loads, at the sizes its cuts need.
void writeOpaqueFieldPictures();
// Copies a file from the built game folder into the working directory (real game pictures).
void copyGameFile(const std::string& name);
// A crafted PCX file: a header claiming w x h pixels (corners (0, 0) and (w - 1, h - 1)), lineBytes
// bytes per line and planes colour planes, then dataBytes bytes of literal picture data.
std::string craftedPcx(int w, int h, int lineBytes, int planes, long dataBytes, int bitsPerPixel = 8);
// Counts pixels of bmp that are not magenta.
int opaquePixels(BITMAP* bmp);
