// Dragonfly: the entry wait, the diagonal flight with its bounces and planting, the kills and the
// cast animation.
#include "creatures/Dragonfly.h"


#include "core/GameRandom.h"
#include "field/MushroomField.h"
#include "platform/ScreenSize.h"
#include "player/Player.h"
#include "sprites/Bullet.h"

namespace {

const int StepDelay = 5;
const int FirstStepDelay = 10;
const int EntryY = -16;
const int TurnChances = 100;
const int PlantChances = 200;
const int CastRow = 0;
const int CastFirstChange = 60;
const int CastChange = 30;

} // namespace

Dragonfly::Dragonfly()
{
    cutSheetRows("dragonfly.pcx", FrameSize, FramesPerRow, RowCount, rows);
    pictures_ = PictureHold::frames({rows, rows + RowCount});
    // Wave 0 makes enter return before any draw.
    GameRandom unused;  // no wave: nothing is drawn
    enter(0, 0, unused);
}

int Dragonfly::rowFor(int dx, int dy)
{
    // Only the four diagonals are used in flight: (-1, +1) gives 3 and (+1, -1) gives 7.
    if (dy > 0) return dx > 0 ? 1 : 3;
    return dx < 0 ? 5 : 7;
}

void Dragonfly::startWave(int poisonCount, int wave, GameRandom& random)
{
    enter(poisonCount, wave, random);
}

void Dragonfly::enter(int poisonCount, int wave, GameRandom& random)
{
    if (wave <= 2) {
        active = false;
        return;
    }
    entryWave = wave;
    // Three draws in this order: a wait of 1000..1999 ticks, x = 352..592 in steps of 16, then the
    // side it drifts to.
    entryWait = 1000 + random.next() % 1000;
    poisonLeft = poisonCount;
    plantedThisPass = false;
    // With no toadstools left it stays inactive, although the three numbers are still drawn.
    active = poisonCount != 0;
    y = EntryY;
    x = 352 + 16 * (random.next() % 16);
    dy = 1;
    countdown = FirstStepDelay;
    dx = random.next() % 2 != 0 ? -1 : 1;
    currentRow = rowFor(dx, dy);
    currentFrame = 0;
}

void Dragonfly::update(MushroomField& field, GameRandom& random)
{
    if (!active) return;
    if (entryWait != 0) {
        --entryWait;
        return;
    }
    if (--countdown != 0) return;
    countdown = StepDelay;
    step(field, random);
}

void Dragonfly::step(MushroomField& field, GameRandom& random)
{
    currentFrame = (currentFrame + 1) % FramesPerRow;
    // Steering tests the position after this step, before the move is made.
    bool turned = steer(random);
    x += dx;
    y += dy;
    tryPlanting(field, random);
    // Leaving above the entry height starts a new flight, which also clears plantedThisPass, so
    // each pass plants at most one toadstool.
    if (y < EntryY) {
        enter(poisonLeft, entryWave, random);
        return;
    }
    // The row changes only on a turn; otherwise the frame cycle carries on.
    if (turned) {
        currentRow = rowFor(dx, dy);
        currentFrame = 0;
    }
}

bool Dragonfly::steer(GameRandom& random)
{
    bool turned = false;
    if (random.next() % TurnChances == 0) {
        dx = -dx;
        turned = true;
    }
    // A random turn into an edge is undone by the edge itself.
    if (x + dx < 0 || x + dx > screenW() - 16) {
        // For example, a random turn from dx = +1 at x = 0 gives x + dx = -1, so dx flips back and
        // turned returns to false.
        dx = -dx;
        turned = !turned;
    }
    // Only the bottom of the flight flips dy; climbing back up, it leaves through the top.
    if (y + dy > screenH() - 112) {
        dy = -dy;
        turned = true;
    }
    return turned;
}

void Dragonfly::tryPlanting(MushroomField& field, GameRandom& random)
{
    bool lucky = random.next() % PlantChances == 0;  // drawn on every step
    // The draw comes before the other tests, so each step draws the same number of times. Planting
    // also needs the lower half, toadstools left and none planted yet this pass.
    if (!lucky || poisonLeft <= 0 || plantedThisPass || y <= screenH() / 2) return;
    // A failed plant uses up nothing.
    if (!field.plant(x, y, RedToadstool)) return;
    --poisonLeft;
    plantedThisPass = true;
}

void Dragonfly::draw(BITMAP* bmp)
{
    if (hittable()) draw_sprite(bmp, frame().image, x, y);
}

bool Dragonfly::touchesPlayer(Player& player)
{
    return active && player.hitBy(*frame().mask, x, y);
}

int Dragonfly::kill(GameRandom& random)
{
    // Saved before enter moves it.
    killX = x;
    killY = y;
    enter(poisonLeft, entryWave, random);
    return KillPoints;
}

int Dragonfly::shotPoints(Bullet& bullet, GameRandom& random)
{
    if (!hittable() || !bullet.hit(*frame().mask, x, y)) return 0;
    return kill(random);
}

int Dragonfly::explosionPoints(MushroomField& field, GameRandom& random)
{
    if (!hittable() || !field.touchesExplosion(*frame().mask, x, y)) return 0;
    return kill(random);
}

void Dragonfly::placeInCast()
{
    x = 420;
    y = 210;
    countdown = CastFirstChange;
    currentRow = CastRow;
    currentFrame = 0;
    entryWait = 0;
    active = true;
}

void Dragonfly::animate()
{
    // The first frame change comes on the 60th call, then every 30.
    if (--countdown > 0) return;
    countdown = CastChange;
    currentFrame = (currentFrame + 1) % FramesPerRow;
}

// A shot scores its points, an explosion twice them.
Kill Dragonfly::hits(Bullet& bullet, MushroomField& field, GameRandom& random)
{
    int points = shotPoints(bullet, random);
    // A shot kill calls enter, which sets a wait, so the explosion test then fails: 500 for a
    // shot, 1000 for an explosion.
    points += 2 * explosionPoints(field, random);
    if (points == 0) return Kill();
    return Kill{points, killX, killY, -4, false};
}

void Dragonfly::step(MushroomField& field, const Player&, GameRandom& random)
{
    update(field, random);
}

void Dragonfly::startWave(int wave, GameRandom& random)
{
    startWave(3, wave, random);  // at most three red toadstools a wave
}
