// WindowIdentity: title, class name and _NET_WM_ICON through Xlib on the library's own window.
#include "platform/WindowIdentity.h"

#include <allegro.h>
#include <xalleg.h>
#include <X11/Xatom.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/Assets.h"

namespace {

constexpr const char* Title = "Scolopendra";
constexpr const char* ClassName = "scolopendra";
constexpr const char* IconFile = "icon.pcx";

bool onX11()
{
    return system_driver && system_driver->id == SYSTEM_XWINDOWS;
}

// The icon as _NET_WM_ICON wants it: width, height, then one ARGB value a pixel (in longs);
// magenta is see-through. Empty when the picture cannot be read.
std::vector<unsigned long> iconData()
{
    static std::vector<unsigned long> data;
    static bool tried = false;
    if (tried) return data;
    tried = true;
    std::string problem = Assets::pcxProblem(IconFile);
    BITMAP* icon = problem.empty() ? load_bitmap(IconFile, nullptr) : nullptr;
    if (!icon) {
        std::fprintf(stderr, "scolopendra: the window has no icon: %s\n", problem.empty() ? "icon.pcx cannot be read" : problem.c_str());
        return data;
    }
    data.push_back(static_cast<unsigned long>(icon->w));
    data.push_back(static_cast<unsigned long>(icon->h));
    const int depth = bitmap_color_depth(icon);
    for (int y = 0; y < icon->h; ++y) {
        for (int x = 0; x < icon->w; ++x) {
            int c = getpixel(icon, x, y);
            int r = getr_depth(depth, c), g = getg_depth(depth, c), b = getb_depth(depth, c);
            unsigned long alpha = (r == 255 && g == 0 && b == 255) ? 0 : 0xFF;
            data.push_back(alpha << 24 | static_cast<unsigned long>(r) << 16 | static_cast<unsigned long>(g) << 8 |
                           static_cast<unsigned long>(b));
        }
    }
    destroy_bitmap(icon);
    return data;
}

// The windows a window manager sees: the library's managed window and, in full screen, its
// full-screen window (which the library leaves without a name).
std::vector<Window> shownWindows()
{
    std::vector<Window> out;
    for (Window w : {_xwin.wm_window, _xwin.fs_window})
        if (w != None) out.push_back(w);
    return out;
}

// Title (WM_NAME and _NET_WM_NAME), class name and icon on one window.
void identify(Window w, const std::vector<unsigned long>& icon)
{
    XClassHint hint;
    hint.res_name = const_cast<char*>(ClassName);
    hint.res_class = const_cast<char*>(ClassName);
    XSetClassHint(_xwin.display, w, &hint);
    XStoreName(_xwin.display, w, Title);
    Atom utf8 = XInternAtom(_xwin.display, "UTF8_STRING", False);
    XChangeProperty(_xwin.display, w, XInternAtom(_xwin.display, "_NET_WM_NAME", False), utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(Title), static_cast<int>(std::strlen(Title)));
    if (!icon.empty())
        XChangeProperty(_xwin.display, w, XInternAtom(_xwin.display, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(icon.data()), static_cast<int>(icon.size()));
}

// The identity on every window the library has now; sent before the call returns.
void identifyAll()
{
    std::vector<unsigned long> icon = iconData();
    XLOCK();
    if (_xwin.display) {
        for (Window w : shownWindows()) identify(w, icon);
        XFlush(_xwin.display);
    }
    XUNLOCK();
}

} // namespace

void WindowIdentity::name()
{
    if (!onX11()) return;
    xwin_set_window_name(ClassName, ClassName);  // for windows the library opens later
    set_window_title(Title);                     // the title the library keeps for its window
    identifyAll();  // the managed window, opened at start-up and first shown by set_gfx_mode
}

void WindowIdentity::apply()
{
    if (!screen || !onX11()) return;
    identifyAll();  // the full-screen window, which set_gfx_mode opened and showed at once
}
