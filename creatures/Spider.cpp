// Spider: the wait above the top edge, the walk down with its planting, the depth points and the
// cast animation.
#include "creatures/Spider.h"

#include <algorithm>

#include "core/GameRandom.h"
#include "field/MushroomField.h"
#include "platform/ScreenSize.h"
#include "player/Player.h"
#include "sprites/Bullet.h"

namespace {

const int StepPixels = 2;
const int PlantChances = 30;   // 2 in 30 per step
const int CastCountdown = 60;

} // namespace

Spider::Spider()
{
    frames = cutSheet("spider.pcx", 0, 0, FrameW, FrameH, FrameCount);
    pictures_ = PictureHold::frames({frames});
}

void Spider::startWave(int wave, GameRandom& random)
{
    if (wave < 2) {
        active = false;
        return;
    }
    // Wave 2 gives 19 ticks a step, wave 3 gives 18, and wave 5 onwards gives 16.
    stepDelay = 20 - std::min(wave - 1, 4);
    currentFrame = 0;
    respawn(random);
}

void Spider::respawn(GameRandom& random)
{
    // Were the screen 640 wide, this gives 624 / 16 - 1 = 38 columns, so x runs from -8 to 584.
    const int columns = (screenW() - 16) / 16 - 1;
    x = 16 * (random.next() % columns) - 8;
    y = WaitY;
    active = true;
    // The long wait of 1000..10999 ticks shares countdown with the step delay.
    countdown = 1000 + random.next() % 10000;
}

void Spider::update(MushroomField& field, GameRandom& random)
{
    if (!active) return;
    if (--countdown > 0) return;
    currentFrame = (currentFrame + 1) % FrameCount;
    countdown = stepDelay;
    y += StepPixels;
    // After a walk out past the bottom, respawn draws first, then this step's plant number is
    // drawn.
    if (y > screenH()) respawn(random);
    int r = random.next() % PlantChances;
    // The plant number is drawn on every step; planting needs r of 0 or 1 and y above the bottom
    // 112 pixels.
    if (r < 2 && y < screenH() - 112) field.plant(x + 8, y, Mushroom);
}

void Spider::draw(BITMAP* bmp)
{
    if (active) draw_sprite(bmp, frame().image, x, y);
}

bool Spider::touchesPlayer(Player& player)
{
    return active && player.hitBy(*frame().mask, x, y);
}

int Spider::depthPoints(int y)
{
    // y = 200 gives 2 * 150 = 300, while any y under 96 gives 0, and hits then reports no kill.
    return 150 * (y / 96);
}

int Spider::shotPoints(Bullet& bullet)
{
    // A hit does not deactivate the spider, so a shot and an explosion can both score in one tick.
    if (!active || !bullet.hit(*frame().mask, x, y)) return 0;
    return depthPoints(y);
}

int Spider::explosionPoints(MushroomField& field)
{
    if (!active || !field.touchesExplosion(*frame().mask, x, y)) return 0;
    return depthPoints(y);
}

void Spider::placeInCast()
{
    x = 440;
    y = 100;
    countdown = CastCountdown;
    // The cast starts at the last frame, and animate steps backwards through them.
    currentFrame = FrameCount - 1;
    active = true;
}

void Spider::animate()
{
    if (--countdown > 0) return;
    countdown = CastCountdown;
    currentFrame = (currentFrame + FrameCount - 1) % FrameCount;
}

void Spider::step(MushroomField& field, const Player&, GameRandom& random)
{
    update(field, random);
}

// A shot scores its points, an explosion twice them; the spider comes back after the kill is scored.
Kill Spider::hits(Bullet& bullet, MushroomField& field, GameRandom&)
{
    int points = shotPoints(bullet);
    // For example, at y = 200 a shot and an explosion together give 300 + 600 = 900.
    points += 2 * explosionPoints(field);
    if (points <= 0) return Kill();
    return Kill{points, x, y, 4, false};
}

void Spider::afterKill(GameRandom& random)
{
    respawn(random);
}
