// Player: movement traced against the field, the death explosion, and the life-icon animations.
#include "player/Player.h"

#include "field/MushroomField.h"
#include "platform/Assets.h"
#include "platform/ScreenSize.h"
#include "player/ShooterAim.h"
#include "recording/RecordSeam.h"

namespace {
const int WalkW = 24;
const int WalkH = 16;
const int WalkCount = 2;
const int DeathSize = 32;
const int DeathCount = 6;
const int DeathOffset = 8;        // the explosion is centred on the 24 x 16 player
const int DeathFrameTicks = 100;
const int WaveStartCountdown = 80;
const int LivesStepTicks = 50;
const int CastStepTicks = 10;
const int CastX = 70;
const int CastY = 205;
const int LifeSlotX = 261;         // spare life k sits at LifeSlotX + LifeSlotGap * k
const int LifeSlotGap = 26;
const int StartingLives = 3;

int limit(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

int lifeSlotY() { return screenH() - 18; }
} // namespace

Player::Player()
{
    // A failure reported halfway (tests make it throw) leaves nothing cut behind.
    mask = nullptr;
    try {
        loadPictures();
    } catch (...) {
        holdPictures();  // let go at once: nothing cut is left behind
        throw;
    }

    x = screenW() / 2 - WalkW / 2;
    y = screenH() - 40;
    targetX = x;
    targetY = y;
    // Before the first lives-changed animation the icon waits on the slot it will start from.
    livesAnimX = LifeSlotX + LifeSlotGap * StartingLives;
    livesAnimY = lifeSlotY();
    fireKey = KEY_SPACE;
    countdown = LivesStepTicks;
    blocked = false;
    currentFrame = 0;
    deathFrame = -1;
}

void Player::loadPictures()
{
    BITMAP* walkSheet = Assets::loadSheet("player.pcx", WalkW * WalkCount, WalkH);
    for (int i = 0; i < WalkCount; ++i)
        walkFrames.push_back(Assets::cutFrame(walkSheet, WalkW * i, 0, WalkW, WalkH));
    if (walkSheet) destroy_bitmap(walkSheet);

    BITMAP* deathSheet = Assets::loadSheet("playerkaboom.pcx", DeathSize * DeathCount, DeathSize);
    for (int i = 0; i < DeathCount; ++i)
        deathFrames.push_back(Assets::cutFrame(deathSheet, DeathSize * i, 0, DeathSize, DeathSize));
    if (deathSheet) destroy_bitmap(deathSheet);

    mask = walkFrames[1] ? PixelMask::fromBitmap(walkFrames[1]) : nullptr;
    if (!mask) Assets::fail("out of memory while building collision masks");
    pictures_ = holdPictures();
}

PictureHold Player::holdPictures() const
{
    return PictureHold([walk = walkFrames, death = deathFrames, mask = mask] {
        PixelMask::destroy(mask);
        for (const std::vector<BITMAP*>* frames : {&walk, &death})
            for (BITMAP* frame : *frames)
                if (frame) destroy_bitmap(frame);
    });
}

void Player::startWave()
{
    x = screenW() / 2 - WalkW / 2;
    y = screenH() - 40;
    countdown = WaveStartCountdown;
    deathFrame = -1;
    currentFrame = 0;
}

void Player::nextWalkFrame()
{
    currentFrame = (currentFrame + 1) % WalkCount;
}

bool Player::update(MushroomField& field, RecordSeam& seam)
{
    nextWalkFrame();
    if (dying()) return stepDeath();
    move(field, seam);
    return false;
}

bool Player::stepDeath()
{
    if (--countdown > 0) return false;
    countdown = DeathFrameTicks;
    if (++deathFrame < DeathCount) return false;
    deathFrame = -1;
    return true;
}

void Player::move(MushroomField& field, RecordSeam& seam)
{
    int mouseX = 0;
    int mouseY = 0;
    aim.read(mouseX, mouseY, seam);
    targetX = limit(mouseX, 0, screenW() - WalkW);
    targetY = limit(mouseY, screenH() - 112, screenH() - 48);

    blocked = false;
    // do_line hands its bitmap argument to every step unread: it carries the trace instead.
    Trace trace{this, &field};
    do_line(reinterpret_cast<BITMAP*>(&trace), x, y, targetX, targetY, 0, traceStep);

    // Only a place the mouse is not at is handed back to it: a warp while pointer motion is on its
    // way loses part of that motion, so free motion must never be answered with one.
    if (targetX != mouseX || targetY != mouseY) seam.placePointer(targetX, targetY);
    x = targetX;
    y = targetY;
}

void Player::traceStep(BITMAP* carried, int px, int py, int)
{
    const Trace& trace = *reinterpret_cast<const Trace*>(carried);
    Player& p = *trace.player;
    if (p.blocked) return;
    if (trace.field->kindAt(*p.mask, px, py) != 0) {
        p.blocked = true;
        return;
    }
    p.targetX = px;
    p.targetY = py;
}

bool Player::fireRequested(RecordSeam& seam) const
{
    return seam.keyDown(fireKey) || seam.leftButton();
}

void Player::draw(BITMAP* bmp)
{
    if (dying())
        draw_sprite(bmp, deathFrames[deathFrame], x - DeathOffset, y - DeathOffset);
    else
        draw_sprite(bmp, walkFrames[currentFrame], x, y);
}

bool Player::hitBy(const PixelMask& other, int mx, int my)
{
    if (dying()) return false;
    if (!PixelMask::overlaps(mask, &other, mx - x, my - y)) return false;
    deathFrame = 0;
    return true;
}

void Player::drawLives(BITMAP* bmp, int lives)
{
    for (int k = lives - 1; k >= 1; --k)
        draw_sprite(bmp, walkFrames[0], LifeSlotX + LifeSlotGap * k, lifeSlotY());
}

void Player::startLivesAnim(int lives)
{
    livesAnimX = LifeSlotX + LifeSlotGap * lives;
    livesAnimY = lifeSlotY();
    countdown = LivesStepTicks;
    currentFrame = 0;
}

bool Player::updateLivesAnim(RecordSeam& seam)
{
    if (--countdown > 0) return false;
    countdown = LivesStepTicks;
    nextWalkFrame();
    int endX = screenW() / 2;
    if (livesAnimX == endX) {
        x = livesAnimX;
        y = livesAnimY;
        seam.placePointer(x, y);
        return true;
    }
    if (livesAnimY > screenH() - 64)
        --livesAnimY;
    else
        livesAnimX += livesAnimX < endX ? 1 : -1;
    return false;
}

void Player::drawLivesAnim(BITMAP* bmp)
{
    draw_sprite(bmp, walkFrames[currentFrame], livesAnimX, livesAnimY);
}

void Player::stepInCast()
{
    if (--countdown <= 0) {
        countdown = CastStepTicks;
        nextWalkFrame();
    }
}

void Player::drawInCast(BITMAP* bmp)
{
    draw_sprite(bmp, walkFrames[currentFrame], CastX, CastY);
}
