// DesktopFullScreen: _NET_SUPPORTING_WM_CHECK, _NET_SUPPORTED and _NET_WM_STATE under the
// library's X lock, on the library's managed window.
#include "platform/DesktopFullScreen.h"

#include <allegro.h>
#include <xalleg.h>
#include <X11/Xatom.h>

#include <chrono>
#include <vector>

namespace {

constexpr std::chrono::milliseconds ReadEvery{250};

bool expected = false;  // what the game shows: full screen in the managed window, or not
bool seen = false;      // the state last read
std::chrono::steady_clock::time_point lastRead{};

bool onX11()
{
    return system_driver && system_driver->id == SYSTEM_XWINDOWS && _xwin.display;
}

Atom atom(Display* d, const char* name)
{
    return XInternAtom(d, name, False);
}

// The values of a 32-bit list property (windows, atoms) of window w.
std::vector<unsigned long> listProperty(Display* d, Window w, Atom property, Atom type)
{
    std::vector<unsigned long> out;
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, property, 0, 1024, False, type, &actual, &format, &count, &after, &data) == Success &&
        data && format == 32) {
        const unsigned long* values = reinterpret_cast<const unsigned long*>(data);
        out.assign(values, values + count);
    }
    if (data) XFree(data);
    return out;
}

// A window manager that follows the freedesktop hints names its check window on the root window
// and on that window itself.
bool managerRuns(Display* d)
{
    Window root = DefaultRootWindow(d);
    Atom check = atom(d, "_NET_SUPPORTING_WM_CHECK");
    std::vector<unsigned long> onRoot = listProperty(d, root, check, XA_WINDOW);
    if (onRoot.empty() || onRoot[0] == None) return false;
    std::vector<unsigned long> onItself = listProperty(d, static_cast<Window>(onRoot[0]), check, XA_WINDOW);
    return !onItself.empty() && onItself[0] == onRoot[0];
}

bool contains(const std::vector<unsigned long>& list, Atom a)
{
    for (unsigned long v : list)
        if (v == a) return true;
    return false;
}

bool readState(Display* d)
{
    if (_xwin.wm_window == None) return false;
    return contains(listProperty(d, _xwin.wm_window, atom(d, "_NET_WM_STATE"), XA_ATOM),
                    atom(d, "_NET_WM_STATE_FULLSCREEN"));
}

} // namespace

bool DesktopFullScreen::offered()
{
    if (!onX11()) return false;
    Display* d = _xwin.display;
    XLOCK();
    bool yes = managerRuns(d) && contains(listProperty(d, DefaultRootWindow(d), atom(d, "_NET_SUPPORTED"), XA_ATOM),
                                          atom(d, "_NET_WM_STATE_FULLSCREEN"));
    XUNLOCK();
    return yes;
}

void DesktopFullScreen::ask(bool on)
{
    expect(on);
    if (!onX11() || _xwin.wm_window == None) return;
    Display* d = _xwin.display;
    XLOCK();
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = _xwin.wm_window;
    e.xclient.message_type = atom(d, "_NET_WM_STATE");
    e.xclient.format = 32;
    e.xclient.data.l[0] = on ? 1 : 0;  // _NET_WM_STATE_ADD or _REMOVE
    e.xclient.data.l[1] = static_cast<long>(atom(d, "_NET_WM_STATE_FULLSCREEN"));
    e.xclient.data.l[3] = 1;  // a normal application
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(d);
    XUNLOCK();
}

void DesktopFullScreen::expect(bool on)
{
    expected = on;
    lastRead = {};
    if (!onX11()) return;
    XLOCK();
    seen = readState(_xwin.display);
    XUNLOCK();
}

bool DesktopFullScreen::desktopChanged(bool& on)
{
    if (!onX11() || !screen || !is_windowed_mode()) return false;
    auto now = std::chrono::steady_clock::now();
    if (now - lastRead < ReadEvery) return false;
    lastRead = now;
    XLOCK();
    bool state = readState(_xwin.display);
    XUNLOCK();
    if (state == seen) return false;
    seen = state;
    if (state == expected) return false;  // what the game asked for has come about
    on = state;
    return true;
}
