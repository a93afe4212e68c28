// BonusScreen: bonus arithmetic, counting, input and layout.
#include "screens/BonusScreen.h"

#include <algorithm>
#include <cstdio>

#include "screens/HotItem.h"
#include "shell/FramePacer.h"
#include "shell/GameSounds.h"
#include "shell/Globals.h"
#include "shell/QuitSignal.h"
#include "shell/RecordSeam.h"
#include "shell/TickClock.h"
#include "text/TextFx.h"

// A wave won without a shot fired counts as perfectly accurate.
BonusScreen::BonusScreen()
    : accuracy(ShotCount > 0 ? std::min(HitCount * 100 / ShotCount, 100) : 100),
      greenBonus(GreenZoneBonus ? WaveNumber * 500 : 0),
      headsBonus(HeadsOnlyBonus ? WaveNumber * 1000 : 0),
      accuracyBonus(HitCount >= ShotCount ? 5000 : (HitCount * 20 / ShotCount) * 100)
{
}

// Every 50 ticks, 100 points move from the first bonus still above zero (green, then heads, then
// accuracy) into Score, with a ding. All three start as multiples of 100, so each one reaches
// exactly 0.
void BonusScreen::tick()
{
    if (--countdown != 0) return;
    countdown = 50;
    for (int* bonus : {&greenBonus, &headsBonus, &accuracyBonus}) {
        if (*bonus <= 0) continue;
        *bonus -= 100;
        Score += 100;
        playEffect(DingSample, DingChannel);
        // An emptied green or heads bonus makes the next step wait 2000 ticks. For example, a
        // green bonus of 1500 at wave 3 takes 15 steps 50 ticks apart, then a pause before heads
        // starts.
        if (*bonus == 0 && bonus != &accuracyBonus) countdown = 2000;
        return;
    }
}

// pressed is fire or Escape. While bonus is left, a press pays all of it at once, only once per
// hold. With nothing left, a press ends the screen only if it is new. The press that paid out must
// be let go first, because letting go clears held.
bool BonusScreen::input(bool pressed)
{
    if (!pressed) {
        held = false;
        return running;
    }
    if (anyLeft()) {
        if (!held) {
            Score += greenBonus + headsBonus + accuracyBonus;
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
    // The background is 480 pixels wide and is placed at x 80.
    if (SpiderBackground) blit(SpiderBackground, bmp, 0, 0, 80, 0, 480, 480);
    text.drawTitle(bmp, "Bonuses", 10, 10, makecol(250, 250, 250));
    char label[48];
    std::snprintf(label, sizeof label, "Shot accuracy %i%%:", accuracy);
    const char* labels[4] = {"Green Zone Bonus :", "Heads Only Bonus :", label, "Score :"};
    const int values[4] = {greenBonus, headsBonus, accuracyBonus, Score};
    const int rows[4] = {200, 230, 260, 320};
    for (int i = 0; i < 4; ++i) {
        char value[16];
        std::snprintf(value, sizeof value, "%i", values[i]);
        text.drawHeadingAligned(bmp, labels[i], 350, rows[i], 'R');
        text.drawHeadingAligned(bmp, value, 450, rows[i], 'R');
    }
    // The bar at y 305 sits between the accuracy row (260) and the Score row (320).
    hline(bmp, 150, 305, 450, BarColour);
}

void runBonusScreen(const TextFx& text)
{
    RecordSeam::beginLoop(RecordSeam::Bonus);
    BonusScreen bonus;
    TickCounter = 0;
    while (bonus.running && !quitRequested()) {
        restBetweenPasses();
        bool shown = frameDue();
        // The frame is drawn before this pass's ticks and input, so it shows the state from the
        // previous pass.
        if (shown) bonus.draw(BackBuffer, text);
        for (int n = takeTicks(); n > 0; --n) bonus.tick();
        bonus.input(fireIsDown() || RecordSeam::keyDown(KEY_ESC));
        if (shown) presentFrame();
    }
}
