// MenuFocus: picking the next item in a direction, and moving the pointer onto it on a press.
#include "screens/MenuFocus.h"

#include <allegro.h>

#include <climits>
#include <cstdlib>

#include "platform/HeldControls.h"
#include "platform/MouseSeam.h"

namespace {

int centreX(const HotItem& item) { return item.X + item.w / 2; }
int centreY(const HotItem& item) { return item.Y + item.h / 2; }

} // namespace

int MenuFocus::next(const std::vector<const HotItem*>& items, int home, int x, int y, int dx, int dy)
{
    const HotItem* current = nullptr;
    for (const HotItem* item : items)
        if (item->contains(x, y)) current = item;
    if (!current) return home;
    // A candidate's centre must lie beyond the current item's edge that way.
    int edge = dx > 0 ? current->X + current->w : dx < 0 ? current->X : dy > 0 ? current->Y + current->h : current->Y;
    int best = -1;
    int bestCost = INT_MAX;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const HotItem& item = *items[i];
        if (&item == current) continue;
        int beyond = (dx != 0 ? centreX(item) : centreY(item)) - edge;
        if (beyond * (dx + dy) <= 0) continue;
        int ox = centreX(item) - x;
        int oy = centreY(item) - y;
        int along = ox * dx + oy * dy;
        int across = dx != 0 ? std::abs(oy) : std::abs(ox);
        int cost = along + 2 * across;
        if (cost < bestCost) {
            bestCost = cost;
            best = int(i);
        }
    }
    return best;
}

void MenuFocus::update(const std::vector<const HotItem*>& items, int home)
{
    int dx = HeldControls::directionX();
    int dy = HeldControls::directionY();
    // Only a new press moves: one item per press (a direction joins diagonally only when new too).
    int newX = dx != heldX_ ? dx : 0;
    int newY = dy != heldY_ ? dy : 0;
    heldX_ = dx;
    heldY_ = dy;
    if (newX == 0 && newY == 0) return;
    if (newX != 0 && newY != 0) newY = 0;
    int x = 0;
    int y = 0;
    MouseSeam::readLive(x, y);
    int i = next(items, home, x, y, newX, newY);
    if (i < 0) return;
    MouseSeam::place(centreX(*items[std::size_t(i)]), centreY(*items[std::size_t(i)]));
}

bool MenuFocus::takeDown()
{
    return HeldControls::held(KEY_ENTER) || HeldControls::pad().fire;
}
