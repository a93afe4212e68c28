// WaveIntro: composing the intro picture.
#include "gameplay/WaveIntro.h"

#include <cstdio>

#include "gameplay/SharedPictures.h"
#include "platform/ScreenSize.h"
#include "text/TextFx.h"

namespace {
// Entry i is the title of wave i; index 0 is never read, since waveName clamps to 1 through 19.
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
    // For example wave 25 gives entry 19, "Death before dishonour!", and wave 0 gives entry 1.
    if (wave > 19) wave = 19;
    if (wave < 1) wave = 1;
    return WaveNames[wave];
}

BITMAP* makeIntroPicture(const TextFx& text, int wave)
{
    // The caller owns the returned bitmap and must destroy it.
    BITMAP* picture = create_bitmap(screenW(), screenH());
    clear_to_color(picture, 0);
    char level[32];
    // snprintf cuts the text to fit the 32-byte buffer, which any int's "Level N" fits.
    std::snprintf(level, sizeof level, "Level %i", wave);
    // Without a loaded background the picture stays black behind the texts.
    if (SharedPictures::scoloBackground()) blit(SharedPictures::scoloBackground(), picture, 0, 0, 80, 0, 480, 480);
    text.drawTitle(picture, level, 0, 200, makecol(250, 250, 250));
    text.drawHeading(picture, waveName(wave), 0, 250);
    return picture;
}
