// Bullet: firing, climbing, hit testing and drawing of the player's one bullet.
#include "sprites/Bullet.h"

#include "platform/Assets.h"

namespace {
// A bullet not in flight sits at (-10, -10); draw tests y against this to skip drawing, and clear
// parks every trail point here too.
const int Idle = -10;      // place of a bullet that is not flying
const int StepTicks = 2;   // ticks per one-pixel climb
const int TrailGap = 3;    // each ghost sinks this far per step
// Index 0 is the newest ghost, drawn most opaque; draw paints index 2 first, so the fainter, older
// ghosts end up underneath.
const int GhostAlpha[3] = {192, 128, 64};
} // namespace

Bullet::Bullet()
{
    image = Assets::loadPicture("bullet.pcx");
    mask = image ? PixelMask::fromBitmap(image) : nullptr;
    if (image && !mask) Assets::fail("out of memory while building collision masks");
    // The lambda captures the pointer values, so every copy of this Bullet shares one release.
    pictures_ = PictureHold([image = image, mask = mask] {
        PixelMask::destroy(mask);
        if (image) destroy_bitmap(image);
    });
    countdown = StepTicks;
    clear();
}

void Bullet::clear()
{
    flying = false;
    x = y = Idle;
    for (TrailPoint& p : trail) p = {Idle, Idle};
}

// Unlike clear, the trail keeps its last points.
void Bullet::retire()
{
    flying = false;
    x = y = Idle;
}

void Bullet::fire(int fx, int fy)
{
    if (flying || !image) return;
    x = fx;
    // Places the top so the bullet's bottom edge sits at fy.
    y = fy - image->h;
    countdown = StepTicks;
    flying = true;
}

bool Bullet::hit(const PixelMask& target, int mx, int my)
{
    if (!flying) return false;
    // The bullet's offset from the target's top-left.
    if (!PixelMask::overlaps(&target, mask, x - mx, y - my)) return false;
    retire();
    return true;
}

void Bullet::update()
{
    if (!flying) return;
    // With StepTicks 2, the first tick takes countdown from 2 to 1 and returns; the second takes
    // it to 0 and moves, so there is one step every two ticks.
    if (--countdown > 0) return;
    countdown = StepTicks;
    // Shifts oldest first so each ghost takes its newer neighbour's place, 3 pixels lower: the
    // bullet at y 100 leaves trail[0] at 103, and the next step moves that to trail[1] at 106.
    trail[2] = {trail[1].x, trail[1].y + TrailGap};
    trail[1] = {trail[0].x, trail[0].y + TrailGap};
    trail[0] = {x, y + TrailGap};
    // Retires at row 0 rather than moving to -1.
    if (y - 1 < 0)
        retire();
    else
        --y;
}

void Bullet::draw(BITMAP* bmp)
{
    if (y == Idle || !image) return;
    for (int i = 2; i >= 0; --i) {
        set_trans_blender(0, 0, 0, GhostAlpha[i]);
        draw_trans_sprite(bmp, image, trail[i].x, trail[i].y);
    }
    // Restores plain drawing after the translucent blender.
    solid_mode();
    draw_sprite(bmp, image, x, y);
}
