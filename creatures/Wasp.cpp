// Wasp: entry, level flight, the one loop per flight, kills and what it buzzes.
#include "creatures/Wasp.h"

#include <algorithm>

#include "core/GameRandom.h"
#include "field/MushroomField.h"
#include "platform/ScreenSize.h"
#include "player/Player.h"
#include "sprites/Bullet.h"

namespace {

const int StepTicks = 8;       // ticks between two steps of the flight
const int LowestFlight = 440;  // the wasp never flies lower than this
const int LoopRadius = 100;

// a / b rounded towards minus infinity.
long floorDiv(long a, long b)
{
    long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The loop's frame rows: 32 points per row, starting 16 points early, so each row is centred on
// the direction it shows; the last 16 points keep the first frame of the level row.
void loopFrame(int point, int& row, int& frame)
{
    if (point >= 240) {
        row = Wasp::LevelRow;
        frame = 0;
        return;
    }
    row = (Wasp::LevelRow + (point + 16) / 32) % Wasp::Rows;
    frame = point % Wasp::FramesPerRow;
}

// Without a running sound library (tools, benchmarks) the wasp stays silent.
} // namespace

Wasp::Wasp()
{
    cutSheetRows("wasp.pcx", FrameSize, FramesPerRow, Rows, rows);
    pictures_ = PictureHold::frames({rows, rows + Rows});
    buildLoop();
}

// A circle of radius 100 from Allegro's fixed-point cosine table, from its bottom point round to
// the left, up, over the top and down again: clockwise on the screen.
void Wasp::buildLoop()
{
    loop.clear();
    loop.reserve(LoopLength);
    for (int i = 0; i < LoopLength; ++i) {
        LoopPoint p;
        long sine = _cos_tbl[(2 * i - 128 + 512) % 512];
        long cosine = _cos_tbl[(2 * i) % 512];
        p.dx = static_cast<int>(floorDiv(-LoopRadius * sine + 32768, 65536));
        p.dy = static_cast<int>(floorDiv(LoopRadius * cosine + 32768, 65536));
        loopFrame(i, p.row, p.frame);
        loop.push_back(p);
    }
}

// Every wave starts with the normal buzz, also when the last one ended in the slug's slow motion.
void Wasp::startWave(int wave, GameRandom& random)
{
    slowBuzz = false;
    inWave = true;
    enter(wave, random);
}

void Wasp::enter(int wave, GameRandom& random)
{
    if (wave <= 8) {
        active = false;
        return;
    }
    entryWave = wave;
    entries += 1;
    int e = std::min(entries + wave - 8, 4);
    int v = 10;
    for (int i = 1; i < e; ++i) v *= 10;
    active = true;
    looping = false;
    entryWait = random.next() % v + v / 10;
    loopPos = 0;
    x = screenW() + 112;
    y = -1;
    countdown = 10;
    row = LevelRow;
    frame = 0;
}

void Wasp::update(int playerX, int playerY)
{
    if (!active) return;
    if (entryWait != 0) {
        --entryWait;
        return;
    }
    if (y == -1) y = std::min(playerY, LowestFlight);
    if (--countdown != 0) return;
    countdown = StepTicks;
    step(playerX);
}

void Wasp::step(int playerX)
{
    if (!looping && x < playerX && loopPos != LoopLength) {
        looping = true;
        loopOriginX = x;
        loopOriginY = y - LoopRadius;
    }
    if (looping)
        loopStep();
    else
        levelStep();
}

void Wasp::levelStep()
{
    row = LevelRow;
    frame = (frame + 1) % FramesPerRow;
    x -= 2;
    if (x < -32) active = false;
}

void Wasp::loopStep()
{
    const LoopPoint& p = loop[loopPos];
    x = loopOriginX + p.dx;
    y = loopOriginY + p.dy;
    row = p.row;
    frame = p.frame;
    if (++loopPos == LoopLength) looping = false;
}

void Wasp::draw(BITMAP* bmp)
{
    if (canBeHit()) draw_sprite(bmp, currentFrame().image, x, y);
}

bool Wasp::touchesPlayer(Player& player)
{
    return active && player.hitBy(*currentFrame().mask, x, y);
}

int Wasp::shotPoints(Bullet& bullet, GameRandom& random)
{
    if (!canBeHit() || !bullet.hit(*currentFrame().mask, x, y)) return 0;
    return kill(random);
}

int Wasp::explosionPoints(MushroomField& field, GameRandom& random)
{
    if (!canBeHit() || !field.touchesExplosion(*currentFrame().mask, x, y)) return 0;
    return kill(random);
}

int Wasp::kill(GameRandom& random)
{
    killX = x;
    killY = y;
    enter(entryWave, random);
    return Points;
}

Wasp::Buzz Wasp::buzz() const
{
    if (!inWave || !active || entryWait != 0 || y == -1) return Buzz::None;
    return slowBuzz ? Buzz::Slow : Buzz::Normal;
}

void Wasp::placeInCast()
{
    x = 156;
    y = 284;
    countdown = 60;
    row = CastRow;
    frame = 0;
    entryWait = 0;
    inWave = false;  // the cast is silent
    active = true;
}

void Wasp::animate()
{
    if (--countdown > 0) return;
    countdown = 60;
    frame = (frame + 1) % FramesPerRow;
}

// A shot scores its points, an explosion twice them.
Kill Wasp::hits(Bullet& bullet, MushroomField& field, GameRandom& random)
{
    int points = shotPoints(bullet, random);
    points += 2 * explosionPoints(field, random);
    if (points == 0) return Kill();
    return Kill{points, killX, killY, 12, false};
}

void Wasp::step(MushroomField&, const Player& player, GameRandom&)
{
    update(player.x, player.y);
}

// Its buzz follows the slow motion.
void Wasp::slowMotionChanged(bool slower)
{
    slowBuzz = slower;
}

// The slow motion ends with the wave, its buzz too.
void Wasp::leaveWave()
{
    inWave = false;
    slowBuzz = false;
}
