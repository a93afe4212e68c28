// StatusBar: drawing the status bar with the anti-aliased font.
#include "shell/StatusBar.h"

#include "player/Player.h"
#include "shell/Globals.h"

void drawStatusBar(BITMAP* bmp, Player& player)
{
    solid_mode();
    hline(bmp, 20, screenH() - 28, screenW() - 20, BarColour);
    set_alpha_blender();
    textprintf_ex(bmp, AlphaFont, 40, screenH() - 24, BarColour, -1, "SCORE : %010i", Score);
    textprintf_ex(bmp, AlphaFont, 510, screenH() - 24, BarColour, -1, "WAVE : %02i", WaveNumber);
    player.drawLives(bmp, Lives);
    solid_mode();
}
