// ButtonSettle: XQueryPointer against mouse_b; a synthetic ButtonRelease through XSendEvent.
#include "platform/ButtonSettle.h"

#include <allegro.h>
#include <xalleg.h>

#include <chrono>

namespace {

// How long after a mode is set the check keeps running; later, a button the library holds down is
// left alone even if the server disagrees.
constexpr std::chrono::seconds WatchFor{3};
std::chrono::steady_clock::time_point watchUntil{};

} // namespace

void ButtonSettle::afterNewMode()
{
    watchUntil = std::chrono::steady_clock::now() + WatchFor;
}

void ButtonSettle::check()
{
    // The cheapest test comes first. Nothing happens unless the library believes button 1 is down
    // and the watch is still running, and only on the X11 driver with a live window.
    if (!(mouse_b & 1) || std::chrono::steady_clock::now() > watchUntil) return;
    if (!system_driver || system_driver->id != SYSTEM_XWINDOWS || !_xwin.display || _xwin.window == None) return;
    Display* d = _xwin.display;
    XLOCK();
    Window root = None, child = None;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    // The release is sent only when the server says Button1 is up. Its state carries Button1Mask
    // because an X event's state describes the buttons just before it.
    if (XQueryPointer(d, _xwin.window, &root, &child, &rootX, &rootY, &x, &y, &mask) && !(mask & Button1Mask)) {
        XEvent e{};
        e.xbutton.type = ButtonRelease;
        e.xbutton.display = d;
        e.xbutton.window = _xwin.window;
        e.xbutton.root = root;
        e.xbutton.x = x;
        e.xbutton.y = y;
        e.xbutton.x_root = rootX;
        e.xbutton.y_root = rootY;
        e.xbutton.state = mask | Button1Mask;
        e.xbutton.button = Button1;
        e.xbutton.same_screen = True;
        XSendEvent(d, _xwin.window, False, ButtonReleaseMask, &e);
        XFlush(d);
    }
    XUNLOCK();
}
