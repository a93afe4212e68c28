// PauseScreen: the dimmed picture, the input rules and the cross-fade's level.
#include "gameplay/PauseScreen.h"

#include "gameplay/GameState.h"
#include "text/TextFx.h"

// escapeHeld starts the pause with Escape counted as already down, so the press that opened the
// pause cannot also close it.
PauseScreen::PauseScreen(bool escapeHeld, int top) : escHeld_(escapeHeld), top_(top) {}

BITMAP* PauseScreen::makePicture(BITMAP* frame, const TextFx& text)
{
    BITMAP* picture = create_bitmap(frame->w, frame->h);
    blit(frame, picture, 0, 0, 0, 0, frame->w, frame->h);
    solid_mode();
    // Half the pixels go black in a checkerboard: row 0 blacks x = 0, 2, 4 and so on, row 1 blacks
    // x = 1, 3, 5 and so on, so the frame shows through dimmed.
    for (int y = 0; y < picture->h; ++y)
        for (int x = y % 2; x < picture->w; x += 2) putpixel(picture, x, y, 0);
    text.drawTitle(picture, "Paused", 0, 200, makecol(250, 250, 250));
    text.drawText(picture, "Fire to Continue", 0, 245);
    text.drawText(picture, "Escape to Quit", 0, 265);
    return picture;
}

GameState PauseScreen::input(bool fire, bool escape)
{
    // Escape is checked after fire, so a fresh Escape in the same pass as fire gives Menu; result_
    // keeps whatever was set, so later passes return it with no input.
    if (fire) result_ = Playing;
    if (escape && !escHeld_) result_ = Menu;
    // Only a release clears escHeld_, so Escape must be let go and pressed again before it quits.
    if (!escape) escHeld_ = false;
    return result_;
}

void PauseScreen::fadeInTick()
{
    if (level_ >= top_) return;
    // The countdown starts at 10 and then resets to 3, so with top 4 the level reaches 4 after 10
    // + 3 * 3 = 19 ticks.
    if (--fadeCountdown_ != 0) return;
    ++level_;
    fadeCountdown_ = 3;
}

bool PauseScreen::fadeBackTick()
{
    // The countdown is shared with the fade in, so the first step back can come sooner than 3
    // ticks.
    if (level_ <= 0) return false;
    if (--fadeCountdown_ == 0) {
        --level_;
        fadeCountdown_ = 3;
    }
    return level_ > 0;
}
