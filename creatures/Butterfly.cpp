// Butterfly: entry, the flutter with its border rule and random turns, rock-making and kills.
#include "creatures/Butterfly.h"

#include "core/GameRandom.h"
#include "field/MushroomField.h"
#include "player/Player.h"
#include "sprites/Bullet.h"

// Screen y grows downwards: heading 2 (Down) gives (0, +1), and heading 5 gives (+1, -1), which is
// up and to the right.
const int Butterfly::StepX[Headings] = {-1, -1, 0, 1, 1, 1, 0, -1};
const int Butterfly::StepY[Headings] = {0, 1, 1, 1, 0, -1, -1, -1};

namespace {
const int StepTicks = 5;      // ticks between two steps
const int FirstStepTicks = 10;
// step tests stepCount > 30 before it draws, so no turn number is drawn at all during the first 30
// steps of a flight.
const int StraightSteps = 30; // steps after an entry before random turns begin
} // namespace

// The top band is tested first, so its corners win. For example, (600, 20) has x > 580 and gets 1,
// down and to the left, while (400, 20) gets 2.
int butterflyBorderHeading(int x, int y)
{
    const int right = 580, left = 239;
    if (y <= 31) return x > right ? 1 : x <= left ? 3 : 2;
    if (y > 404) return x > right ? 7 : x <= left ? 5 : 6;
    if (x <= 175) return y <= 79 ? 3 : y > 356 ? 5 : 4;
    if (x > 608) return y <= 79 ? 1 : y > 356 ? 7 : 0;
    return -1;
}

// k = 3 never yields +1 and k = 5 never yields -1, so k cannot reach 4. For example, k = 0 gives
// -1 for g 0..3, 0 for g 4..5 and +1 for g 6..9.
int butterflyTurn(int k, int g)
{
    switch (k) {
    case 0: return g <= 3 ? -1 : g <= 5 ? 0 : 1;
    case 1: return g >= 5 ? -1 : g >= 2 ? 0 : 1;
    case 2: return g >= 3 ? -1 : g >= 1 ? 0 : 1;
    case 3: return g >= 3 ? -1 : 0;
    case 7: return g <= 1 ? -1 : g <= 4 ? 0 : 1;
    case 6: return g == 0 ? -1 : g <= 2 ? 0 : 1;
    case 5: return g <= 2 ? 0 : 1;
    default: return 0;  // four away cannot happen: turns never get that far from the base
    }
}

Butterfly::Butterfly()
{
    cutSheetRows("butterfly.pcx", FrameSize, FramesPerRow, Headings, rows);
    pictures_ = PictureHold::frames({rows, rows + Headings});
    // Wave 0 makes enter return before any draw, so this throwaway generator leaves the game's
    // sequence untouched.
    GameRandom unused;  // no wave: nothing is drawn
    enter(0, unused);
}

void Butterfly::startWave(int wave, GameRandom& random)
{
    enter(wave, random);
}

void Butterfly::enter(int wave, GameRandom& random)
{
    // Wave 6 or lower leaves it inactive and draws no numbers.
    if (wave <= 6) {
        active = false;
        return;
    }
    entryWave = wave;
    active = true;
    baseHeading = Down;
    heading = Down;
    countdown = FirstStepTicks;
    stepCount = 0;
    // Drawn in this order: a wait of 1000..1999 ticks, then x = 360..424 in steps of 16. Since y =
    // -16 lies in the top band, the first step's border rule keeps heading Down.
    entryWait = 1000 + random.next() % 1000;
    frame = 0;
    y = -16;
    x = 360 + 16 * (random.next() % 5);
}

void Butterfly::update(MushroomField& field, GameRandom& random)
{
    if (!active) return;
    if (entryWait != 0) {
        --entryWait;
        return;
    }
    if (--countdown != 0) return;
    ++stepCount;
    countdown = StepTicks;
    step(field, random);
}

void Butterfly::step(MushroomField& field, GameRandom& random)
{
    frame = (frame + 1) % FramesPerRow;
    petrifyUnder(field, random);
    x += StepX[heading];
    y += StepY[heading];
    keepOffBorders();
    if (stepCount > StraightSteps && random.next() % 10 == 0) turnAtRandom(random);
}

// Now and then the first cell under the new frame, when it is a plain mushroom, becomes rock.
void Butterfly::petrifyUnder(MushroomField& field, GameRandom& random)
{
    const PixelMask& mask = *currentFrame().mask;
    if (field.kindAt(mask, x, y) != Mushroom) return;
    // A number is drawn only when the cell is a plain mushroom, and 1 in 100 of those draws turns
    // it to rock.
    if (random.next() % 100 == 0) field.petrify(mask, x, y);
}

void Butterfly::keepOffBorders()
{
    int b = butterflyBorderHeading(x, y);
    if (b < 0) return;
    // Base and heading become equal, so k restarts at 0. face resets the frame on every step spent
    // in the band, even when the heading is unchanged.
    baseHeading = b;
    face(b);
}

void Butterfly::turnAtRandom(GameRandom& random)
{
    int g = random.next() % 10;
    // For example, heading 1 and base 2 give k = 7, and a draw of 7 turns it by +1 back to heading
    // 2.
    int k = (heading - baseHeading + Headings) % Headings;
    int turned = (heading + butterflyTurn(k, g) + Headings) % Headings;
    if (turned != heading) face(turned);
}

void Butterfly::face(int newHeading)
{
    heading = newHeading;
    frame = 0;
}

void Butterfly::draw(BITMAP* bmp)
{
    if (canBeHit()) draw_sprite(bmp, currentFrame().image, x, y);
}

bool Butterfly::touchesPlayer(Player& player)
{
    return active && player.hitBy(*currentFrame().mask, x, y);
}

int Butterfly::shotPoints(Bullet& bullet, GameRandom& random)
{
    if (!canBeHit() || !bullet.hit(*currentFrame().mask, x, y)) return 0;
    return kill(random);
}

int Butterfly::explosionPoints(MushroomField& field, GameRandom& random)
{
    if (!canBeHit() || !field.touchesExplosion(*currentFrame().mask, x, y)) return 0;
    return kill(random);
}

int Butterfly::kill(GameRandom& random)
{
    // Saved first, because enter overwrites x and y.
    killX = x;
    killY = y;
    // enter draws the next entry's two numbers at once and sets a wait, so canBeHit is false for
    // the rest of the tick.
    enter(entryWave, random);
    return Points;
}

void Butterfly::placeInCast()
{
    x = 455;
    y = 300;
    countdown = 60;
    heading = CastRow;
    frame = 0;
    entryWait = 0;
    active = true;
}

void Butterfly::animate()
{
    if (--countdown > 0) return;
    countdown = 20;
    frame = (frame + 1) % FramesPerRow;
}

// A shot scores its points, an explosion twice them.
Kill Butterfly::hits(Bullet& bullet, MushroomField& field, GameRandom& random)
{
    int points = shotPoints(bullet, random);
    // Hence one tick scores 500 for a shot or 1000 for an explosion, never both.
    points += 2 * explosionPoints(field, random);
    if (points == 0) return Kill();
    return Kill{points, killX, killY, -4, false};
}

void Butterfly::step(MushroomField& field, const Player&, GameRandom& random)
{
    update(field, random);
}
