// BonusScreen: bonus arithmetic, counting, input and layout.
#include "gameplay/BonusScreen.h"

#include <algorithm>
#include <cstdio>

#include "gameplay/SharedPictures.h"
#include "gameplay/StatusBar.h"
#include "text/TextFx.h"

// A wave won without a shot fired counts as perfectly accurate.
BonusScreen::BonusScreen(const GameProgress& progress)
    : accuracy(progress.shots > 0 ? std::min(progress.hits * 100 / progress.shots, 100) : 100),
      greenBonus(progress.greenZoneBonus ? progress.wave * 500 : 0),
      headsBonus(progress.headsOnlyBonus ? progress.wave * 1000 : 0),
      accuracyBonus(progress.hits >= progress.shots ? 5000 : (progress.hits * 20 / progress.shots) * 100)
{
}

void BonusScreen::tick(GameProgress& progress, GameCues& cues)
{
    // countdown starts at 1000, so the first payment waits 1000 ticks; after that one comes every
    // 50.
    if (--countdown != 0) return;
    countdown = 50;
    // Pays from the first bonus still owed, in the order green, heads, accuracy; every bonus is a
    // multiple of 100, so each reaches exactly 0, e.g. 1500 green on wave 3 takes 15 payments.
    for (int* bonus : {&greenBonus, &headsBonus, &accuracyBonus}) {
        if (*bonus <= 0) continue;
        *bonus -= 100;
        progress.score += 100;
        cues.add(GameCues::Ding);
        // A finished green or heads bonus holds the next payment back for 2000 ticks.
        if (*bonus == 0 && bonus != &accuracyBonus) countdown = 2000;
        return;
    }
}

bool BonusScreen::input(GameProgress& progress, bool pressed)
{
    if (!pressed) {
        held = false;
        return running;
    }
    // held makes one press pay only once; the screen is left only by a press after a release, so
    // neither a key already down when it opened (held starts true) nor the paying press itself
    // ends it.
    if (anyLeft()) {
        if (!held) {
            progress.score += greenBonus + headsBonus + accuracyBonus;
            greenBonus = headsBonus = accuracyBonus = 0;
            held = true;
        }
    } else {
        running = held;
    }
    return running;
}

void BonusScreen::draw(BITMAP* bmp, const TextFx& text, const GameProgress& progress) const
{
    clear_to_color(bmp, 0);
    if (SharedPictures::spiderBackground()) blit(SharedPictures::spiderBackground(), bmp, 0, 0, 80, 0, 480, 480);
    text.drawTitle(bmp, "Bonuses", 10, 10, makecol(250, 250, 250));
    char label[48];
    std::snprintf(label, sizeof label, "Shot accuracy %i%%:", accuracy);
    const char* labels[4] = {"Green Zone Bonus :", "Heads Only Bonus :", label, "Score :"};
    const int values[4] = {greenBonus, headsBonus, accuracyBonus, progress.score};
    // The line at 305 falls between the accuracy row and the score.
    const int rows[4] = {200, 230, 260, 320};
    for (int i = 0; i < 4; ++i) {
        char value[16];
        std::snprintf(value, sizeof value, "%i", values[i]);
        text.drawHeadingAligned(bmp, labels[i], 350, rows[i], 'R');
        text.drawHeadingAligned(bmp, value, 450, rows[i], 'R');
    }
    hline(bmp, 150, 305, 450, StatusBar::colour());
}
