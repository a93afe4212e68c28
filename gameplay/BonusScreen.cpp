// BonusScreen: bonus arithmetic, counting, input and layout.
#include "gameplay/BonusScreen.h"

#include <algorithm>
#include <cstdio>

#include "gameplay/GameSounds.h"
#include "gameplay/HotItem.h"
#include "gameplay/SharedPictures.h"
#include "gameplay/StatusBar.h"
#include "platform/BackBuffer.h"
#include "platform/FramePacer.h"
#include "platform/QuitSignal.h"
#include "platform/TickClock.h"
#include "recording/RecordSeam.h"
#include "text/TextFx.h"

// A wave won without a shot fired counts as perfectly accurate.
BonusScreen::BonusScreen(GameProgress& progress)
    : accuracy(progress.shots > 0 ? std::min(progress.hits * 100 / progress.shots, 100) : 100),
      greenBonus(progress.greenZoneBonus ? progress.wave * 500 : 0),
      headsBonus(progress.headsOnlyBonus ? progress.wave * 1000 : 0),
      accuracyBonus(progress.hits >= progress.shots ? 5000 : (progress.hits * 20 / progress.shots) * 100),
      progress_(progress)
{
}

void BonusScreen::tick()
{
    if (--countdown != 0) return;
    countdown = 50;
    for (int* bonus : {&greenBonus, &headsBonus, &accuracyBonus}) {
        if (*bonus <= 0) continue;
        *bonus -= 100;
        progress_.score += 100;
        playEffect(Sounds.ding);
        if (*bonus == 0 && bonus != &accuracyBonus) countdown = 2000;
        return;
    }
}

bool BonusScreen::input(bool pressed)
{
    if (!pressed) {
        held = false;
        return running;
    }
    if (anyLeft()) {
        if (!held) {
            progress_.score += greenBonus + headsBonus + accuracyBonus;
            greenBonus = headsBonus = accuracyBonus = 0;
            held = true;
        }
    } else {
        running = held;
    }
    return running;
}

void BonusScreen::draw(BITMAP* bmp, const TextFx& text) const
{
    clear_to_color(bmp, 0);
    if (SharedPictures::spiderBackground()) blit(SharedPictures::spiderBackground(), bmp, 0, 0, 80, 0, 480, 480);
    text.drawTitle(bmp, "Bonuses", 10, 10, makecol(250, 250, 250));
    char label[48];
    std::snprintf(label, sizeof label, "Shot accuracy %i%%:", accuracy);
    const char* labels[4] = {"Green Zone Bonus :", "Heads Only Bonus :", label, "Score :"};
    const int values[4] = {greenBonus, headsBonus, accuracyBonus, progress_.score};
    const int rows[4] = {200, 230, 260, 320};
    for (int i = 0; i < 4; ++i) {
        char value[16];
        std::snprintf(value, sizeof value, "%i", values[i]);
        text.drawHeadingAligned(bmp, labels[i], 350, rows[i], 'R');
        text.drawHeadingAligned(bmp, value, 450, rows[i], 'R');
    }
    hline(bmp, 150, 305, 450, StatusBar::colour());
}

void runBonusScreen(const TextFx& text, GameProgress& progress)
{
    RecordSeam::beginLoop(RecordSeam::Bonus);
    BonusScreen bonus(progress);
    TickCounter = 0;
    while (bonus.running && !quitRequested()) {
        restBetweenPasses();
        bool shown = frameDue();
        if (shown) bonus.draw(backBuffer(), text);
        for (int n = takeTicks(); n > 0; --n) bonus.tick();
        bonus.input(fireIsDown() || RecordSeam::keyDown(KEY_ESC));
        if (shown) presentFrame();
    }
}
