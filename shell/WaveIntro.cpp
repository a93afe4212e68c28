// WaveIntro: composing the intro picture and waiting for the player.
#include "shell/WaveIntro.h"

#include <cstdio>

#include "shell/FramePacer.h"
#include "shell/Globals.h"
#include "shell/MouseSeam.h"
#include "shell/QuitSignal.h"
#include "shell/RecordSeam.h"
#include "shell/TickClock.h"
#include "shell/TileTransition.h"
#include "text/TextFx.h"

BITMAP* makeIntroPicture(const TextFx& text, int wave)
{
    BITMAP* picture = create_bitmap(screenW(), screenH());
    clear_to_color(picture, 0);
    char level[32];
    std::snprintf(level, sizeof level, "Level %i", wave);
    if (ScoloBackground) blit(ScoloBackground, picture, 0, 0, 80, 0, 480, 480);
    text.drawTitle(picture, level, 0, 200, makecol(250, 250, 250));
    text.drawHeading(picture, waveName(wave), 0, 250);
    return picture;
}

static bool introKeyDown()
{
    return MouseSeam::leftButton() || RecordSeam::keyDown(KEY_SPACE) || RecordSeam::keyDown(KEY_ESC);
}

void runWaveIntro(const TextFx& text)
{
    BITMAP* picture = makeIntroPicture(text, WaveNumber);
    playTileTransition(picture);
    presentPicture(picture);
    // Both waits look at the input once per pass of at least 1 ms; the second one ends after 5 s.
    RecordSeam::beginLoop(RecordSeam::Intro);
    while (introKeyDown() && !quitRequested()) takeTicks();
    TickCounter = 0;
    int waited = 0;
    while (!introKeyDown() && waited <= 4999 && !quitRequested()) waited += takeTicks();
    destroy_bitmap(picture);
}
