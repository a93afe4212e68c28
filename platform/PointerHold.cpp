// PointerHold: XGrabPointer with confine_to, under the library's X lock.
#include "platform/PointerHold.h"

#include <allegro.h>
#include <xalleg.h>

#include <chrono>

#include "platform/DisplayScale.h"

namespace {

constexpr std::chrono::milliseconds RetryEvery{100};

bool isHeld = false;
Window confine = None;  // input-only, over the picture, child of the library's window
Window confineParent = None;
std::chrono::steady_clock::time_point lastTry{};

bool onX11()
{
    return system_driver && system_driver->id == SYSTEM_XWINDOWS && _xwin.display && _xwin.window != None && screen;
}

// The input-only window lies over the picture; pointer events in it go on to the library's window
// (it selects none of its own), with the library's cursor.
Window confineWindow(Display* d, const DisplayScale& s)
{
    if (confine != None && confineParent == _xwin.window) return confine;
    XSetWindowAttributes none{};
    confine = XCreateWindow(d, _xwin.window, s.left(), s.top(), static_cast<unsigned>(s.shownW()),
                            static_cast<unsigned>(s.shownH()), 0, 0, InputOnly, CopyFromParent, 0, &none);
    confineParent = _xwin.window;
    XMapWindow(d, confine);
    return confine;
}

} // namespace

void PointerHold::hold(const DisplayScale& picture)
{
    if (isHeld || !onX11()) return;
    auto now = std::chrono::steady_clock::now();
    if (now - lastTry < RetryEvery) return;
    lastTry = now;
    Display* d = _xwin.display;
    XLOCK();
    Window to = confineWindow(d, picture);
    int got = XGrabPointer(d, _xwin.window, True, PointerMotionMask | ButtonPressMask | ButtonReleaseMask,
                           GrabModeAsync, GrabModeAsync, to, None, CurrentTime);
    XUNLOCK();
    isHeld = got == GrabSuccess;
}

void PointerHold::release()
{
    lastTry = {};
    if (!isHeld) return;
    isHeld = false;
    if (!onX11()) return;
    XLOCK();
    XUngrabPointer(_xwin.display, CurrentTime);
    XFlush(_xwin.display);
    XUNLOCK();
}

bool PointerHold::held()
{
    return isHeld;
}

void PointerHold::forget()
{
    release();
    if (confine != None && onX11()) {
        XLOCK();
        XDestroyWindow(_xwin.display, confine);
        XFlush(_xwin.display);
        XUNLOCK();
    }
    confine = confineParent = None;
}
