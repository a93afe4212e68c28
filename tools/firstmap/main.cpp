// firstmap: a stand-in window manager for tests that prints, for every window asked to be shown, the
// title, class name and icon it carries at that moment, before it lets the window show.
//
//   firstmap            (on $DISPLAY; one line a window on standard output, until it is ended)
//
// A line: map 0x... WM_NAME="..." _NET_WM_NAME="..." WM_CLASS="...","..." _NET_WM_ICON=WxH
// where a missing property shows as -. The window waits unshown while its line is made, so what
// the line says is exactly what a window manager sees when the window first appears.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <string>

namespace {

bool otherManager = false;

int onError(Display*, XErrorEvent* e)
{
    if (e->error_code == BadAccess) otherManager = true;
    return 0;
}

std::string textProperty(Display* d, Window w, const char* name)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string out = "-";
    if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 1024, False, AnyPropertyType, &type, &format,
                           &count, &after, &data) == Success && data && type != None && format == 8)
        out = "\"" + std::string(reinterpret_cast<char*>(data), count) + "\"";
    if (data) XFree(data);
    return out;
}

std::string classHint(Display* d, Window w)
{
    XClassHint hint{};
    if (!XGetClassHint(d, w, &hint)) return "-";
    std::string out = std::string("\"") + (hint.res_name ? hint.res_name : "") + "\",\"" +
                      (hint.res_class ? hint.res_class : "") + "\"";
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return out;
}

std::string iconSize(Display* d, Window w)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string out = "-";
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_ICON", False), 0, 2, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success && data && format == 32 && count == 2) {
        const unsigned long* v = reinterpret_cast<const unsigned long*>(data);
        out = std::to_string(v[0]) + "x" + std::to_string(v[1]);
    }
    if (data) XFree(data);
    return out;
}

void report(Display* d, Window w)
{
    std::printf("map 0x%lx WM_NAME=%s _NET_WM_NAME=%s WM_CLASS=%s _NET_WM_ICON=%s\n", w,
                textProperty(d, w, "WM_NAME").c_str(), textProperty(d, w, "_NET_WM_NAME").c_str(),
                classHint(d, w).c_str(), iconSize(d, w).c_str());
    std::fflush(stdout);
}

} // namespace

int main()
{
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "firstmap: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(onError);
    Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(d, False);
    if (otherManager) {
        std::fprintf(stderr, "firstmap: another window manager runs on this display\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapRequest) {
            report(d, e.xmaprequest.window);
            XMapWindow(d, e.xmaprequest.window);
        } else if (e.type == ConfigureRequest) {
            const XConfigureRequestEvent& r = e.xconfigurerequest;
            XWindowChanges c{r.x, r.y, r.width, r.height, r.border_width, r.above, r.detail};
            XConfigureWindow(d, r.window, static_cast<unsigned>(r.value_mask), &c);
        }
        XFlush(d);
    }
}
