// StatusBar: drawing the status bar and its note with the anti-aliased font.
#include "shell/StatusBar.h"

#include "player/Player.h"
#include "shell/Globals.h"

namespace {

std::string Note;

} // namespace

void setStatusNote(const std::string& note)
{
    Note = note;
}

void drawStatusBar(BITMAP* bmp, Player& player)
{
    solid_mode();
    hline(bmp, 20, screenH() - 28, screenW() - 20, BarColour);
    set_alpha_blender();
    textprintf_ex(bmp, AlphaFont, 40, screenH() - 24, BarColour, -1, "SCORE : %010i", Score);
    textprintf_ex(bmp, AlphaFont, 510, screenH() - 24, BarColour, -1, "WAVE : %02i", WaveNumber);
    // The bar's own line is full: the note stands on the rule, at its right end.
    if (!Note.empty()) textout_right_ex(bmp, AlphaFont, Note.c_str(), screenW() - 20, screenH() - 46, BarColour, -1);
    player.drawLives(bmp, Lives);
    solid_mode();
}
