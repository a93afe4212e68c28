// Slug: the entry wait, the crawl from the left edge to the right one, the kill tests and the cast
// animation.
#include "creatures/Slug.h"

#include "core/GameRandom.h"
#include "field/MushroomField.h"
#include "platform/ScreenSize.h"
#include "sprites/Bullet.h"

namespace {

const int FirstStepDelay = 10;
const int StepDelay = 50;
const int StepPixels = 2;
const int CastCountdown = 60;

} // namespace

Slug::Slug()
{
    // No entry is made here, so active starts false.
    frames = cutSheet("slug.pcx", 0, 0, FrameSize, FrameSize, FrameCount);
    pictures_ = PictureHold::frames({frames});
}

void Slug::startWave(int wave, GameRandom& random)
{
    enter(wave, random);
}

void Slug::enter(int wave, GameRandom& random)
{
    // Wave 4 or lower leaves it inactive with no numbers drawn.
    if (wave <= 4) {
        active = false;
        return;
    }
    entryWave = wave;
    currentFrame = 0;
    countdown = FirstStepDelay;
    active = true;
    x = -FrameSize;
    // The wait of 1000..1999 ticks is drawn before the row; y = 32..176 in steps of 16, and x =
    // -32 starts it wholly left of the screen.
    entryWait = 1000 + random.next() % 1000;
    y = 32 + 16 * (random.next() % 10);
}

void Slug::update(GameRandom& random)
{
    if (!active) return;
    if (entryWait != 0) {
        --entryWait;
        return;
    }
    if (--countdown != 0) return;
    // After the wait, the first crawl comes 10 ticks later, then one of 2 pixels every 50 ticks.
    countdown = StepDelay;
    currentFrame = (currentFrame + 1) % FrameCount;
    x += StepPixels;
    // Past the right edge a new crossing begins, with two new draws.
    if (x > screenW()) enter(entryWave, random);
}

void Slug::draw(BITMAP* bmp)
{
    if (hittable()) draw_sprite(bmp, frame().image, x, y);
}

bool Slug::shotHit(Bullet& bullet)
{
    if (!hittable() || !bullet.hit(*frame().mask, x, y)) return false;
    // Once inactive, update returns at once, so only startWave brings it back.
    active = false;
    return true;
}

bool Slug::explosionHit(MushroomField& field)
{
    if (!hittable() || !field.touchesExplosion(*frame().mask, x, y)) return false;
    active = false;
    return true;
}

void Slug::placeInCast()
{
    x = 145;
    y = 210;
    countdown = CastCountdown;
    currentFrame = 0;
    entryWait = 0;
    active = true;
}

void Slug::animate()
{
    if (--countdown > 0) return;
    countdown = CastCountdown;
    currentFrame = (currentFrame + 1) % FrameCount;
}

void Slug::step(MushroomField&, const Player&, GameRandom& random)
{
    update(random);
}

// Shot or caught by an explosion: 500 points and the slow motion.
Kill Slug::hits(Bullet& bullet, MushroomField& field, GameRandom&)
{
    // The short circuit skips the explosion test after a shot kill; both kinds score the same 500
    // and start the slow motion.
    if (!shotHit(bullet) && !explosionHit(field)) return Kill();
    return Kill{500, x, y, 4, true};
}
