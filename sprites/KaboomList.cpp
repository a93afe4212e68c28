// KaboomList: cutting the enemy explosion frames and running the explosions tick by tick.
#include "sprites/KaboomList.h"

#include "platform/Assets.h"

namespace {
const int FrameCount = 8;
const int FrameSize = 24;
const int Margin = 1;        // the sheet's frames start one pixel in from its left and top
const int FrameTicks = 45;   // ticks each frame stays
} // namespace

KaboomList::KaboomList()
{
    BITMAP* sheet = Assets::loadSheet("enemyKaboom.pcx", Margin + FrameSize * FrameCount, Margin + FrameSize);
    for (int i = 0; i < FrameCount; ++i)
        frames.push_back(Assets::cutFrame(sheet, Margin + FrameSize * i, Margin, FrameSize, FrameSize));
    if (sheet) destroy_bitmap(sheet);
    pictures_ = PictureHold([frames = frames] {
        for (BITMAP* frame : frames)
            if (frame) destroy_bitmap(frame);
    });
}

void KaboomList::add(int x, int y)
{
    running.push_back({FrameTicks, x, y, 0});
}

void KaboomList::update()
{
    for (size_t i = 0; i < running.size();) {
        Explosion& e = running[i];
        if (--e.countdown > 0) {
            ++i;
            continue;
        }
        e.countdown = FrameTicks;
        if (++e.frame >= FrameCount)
            running.erase(running.begin() + static_cast<long>(i));
        else
            ++i;
    }
}

void KaboomList::draw(BITMAP* bmp)
{
    for (const Explosion& e : running)
        draw_sprite(bmp, frames[e.frame], e.x, e.y);
}

void KaboomList::clear()
{
    running.clear();
}
