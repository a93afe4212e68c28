// StatusBar: drawing the status bar and its note with the anti-aliased font.
#include "gameplay/StatusBar.h"

#include "platform/ScreenSize.h"
#include "player/Player.h"
#include "text/TextFx.h"

namespace {

std::string Note;
FONT* Font = nullptr;
int Colour = 0;

} // namespace

void StatusBar::load()
{
    Colour = makecol(200, 200, 200);
    if (!Font) Font = TextFx::buildAlphaFont("tahoma.pcx", Colour);
}

void StatusBar::free()
{
    if (Font) destroy_font(Font);
    Font = nullptr;
}

FONT* StatusBar::font() { return Font; }
int StatusBar::colour() { return Colour; }

void StatusBar::setNote(const std::string& note)
{
    Note = note;
}

void StatusBar::draw(BITMAP* bmp, Player& player, const GameProgress& progress)
{
    solid_mode();
    hline(bmp, 20, screenH() - 28, screenW() - 20, Colour);
    set_alpha_blender();
    textprintf_ex(bmp, Font, 40, screenH() - 24, Colour, -1, "SCORE : %010i", progress.score);
    textprintf_ex(bmp, Font, 510, screenH() - 24, Colour, -1, "WAVE : %02i", progress.wave);
    // The bar's own line is full: the note stands on the rule, at its right end.
    if (!Note.empty()) textout_right_ex(bmp, Font, Note.c_str(), screenW() - 20, screenH() - 46, Colour, -1);
    player.drawLives(bmp, progress.lives);
    solid_mode();
}
