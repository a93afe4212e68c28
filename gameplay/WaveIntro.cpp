// WaveIntro: composing the intro picture and waiting for the player.
#include "gameplay/WaveIntro.h"

#include <cstdio>

#include "gameplay/SharedPictures.h"
#include "gameplay/TileTransition.h"
#include "platform/FramePacer.h"
#include "platform/MouseSeam.h"
#include "platform/QuitSignal.h"
#include "platform/ScreenSize.h"
#include "platform/TickClock.h"
#include "recording/RecordSeam.h"
#include "text/TextFx.h"

namespace {
const char* const WaveNames[20] = {
    "",
    "One-on-one.",
    "Intsy wintsy Spider.",
    "Enter the dragonfly.",
    "Double trouble.",
    "At the speed of Slug.",
    "Madam Butterfly.",
    "Three times the fun.",
    "Purple boomerangs.",
    "Sting like a wasp.",
    "Four way action.",
    "And still they come.",
    "Never surrender!.",
    "Infamous five.",
    "Exterminate!",
    "Eliminate the bugs.",
    "Six of the blighters!",
    "You're still here?",
    "Fight for your right.",
    "Death before dishonour!",
};
} // namespace

const char* waveName(int wave)
{
    if (wave > 19) wave = 19;
    if (wave < 1) wave = 1;
    return WaveNames[wave];
}

BITMAP* makeIntroPicture(const TextFx& text, int wave)
{
    BITMAP* picture = create_bitmap(screenW(), screenH());
    clear_to_color(picture, 0);
    char level[32];
    std::snprintf(level, sizeof level, "Level %i", wave);
    if (SharedPictures::scoloBackground()) blit(SharedPictures::scoloBackground(), picture, 0, 0, 80, 0, 480, 480);
    text.drawTitle(picture, level, 0, 200, makecol(250, 250, 250));
    text.drawHeading(picture, waveName(wave), 0, 250);
    return picture;
}

static bool introKeyDown()
{
    return RecordSeam::leftButton() || RecordSeam::keyDown(KEY_SPACE) || RecordSeam::keyDown(KEY_ESC);
}

void runWaveIntro(const TextFx& text, int wave)
{
    BITMAP* picture = makeIntroPicture(text, wave);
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
