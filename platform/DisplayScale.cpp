// DisplayScale: the factor choices and the mapping between screen and game pixels.
#include "platform/DisplayScale.h"

#include <algorithm>


// The factor is raised to 1 before the offsets use it. For factor 2 on 1920 x 1080, left is
// (1920-1280)/2 = 320 and top is (1080-960)/2 = 60. A screen smaller than the picture gives 0.
DisplayScale::DisplayScale(int factor, int screenW, int screenH)
    : factor_(std::max(factor, 1)),
      left_(std::max(0, (screenW - GameW * factor_) / 2)),
      top_(std::max(0, (screenH - GameH * factor_) / 2))
{
}

int DisplayScale::windowFactor(int desktopW, int desktopH)
{
    // For 1920 x 1080, min(1888/640, 1000/480) is 2. A desktop too small, or of size 0, gives 0 or
    // less, which is raised to 1.
    int k = std::min((desktopW - WindowRoomW) / GameW, (desktopH - WindowRoomH) / GameH);
    return std::max(k, 1);
}

int DisplayScale::fullScreenFactor(int displayW, int displayH)
{
    if (displayW <= 0 || displayH <= 0) return 0;
    // For 1920 x 1080, min(3, 2) gives 2.
    return std::min(displayW / GameW, displayH / GameH);
}

int DisplayScale::toGame(int screen, int origin, int factor)
{
    int offset = screen - origin;
    // Rounded down also left of and above the picture.
    return offset >= 0 ? offset / factor : -((-offset + factor - 1) / factor);
}

int DisplayScale::toScreen(int game, int from, int origin, int factor, int size)
{
    game = std::clamp(game, 0, size - 1);
    // For game pixel 10 at factor 3 and origin 0, the block is 30..32. A `from` of 35 gives 32,
    // and 31 stays 31.
    int first = origin + game * factor;
    return std::clamp(from, first, first + factor - 1);
}

int DisplayScale::gameX(int screenX) const { return toGame(screenX, left_, factor_); }
int DisplayScale::gameY(int screenY) const { return toGame(screenY, top_, factor_); }
int DisplayScale::screenX(int gameX, int from) const { return toScreen(gameX, from, left_, factor_, GameW); }
int DisplayScale::screenY(int gameY, int from) const { return toScreen(gameY, from, top_, factor_, GameH); }
