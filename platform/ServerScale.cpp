// ServerScale: an XImage (shared memory or plain) -> pixmap -> XRenderComposite with a 1/k
// transform onto the library's window, all under the library's X lock.
#include "platform/ServerScale.h"

#include <xalleg.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xrender.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int W = DisplayScale::GameW;
constexpr int H = DisplayScale::GameH;

struct Server {
    bool on = false;
    DisplayScale scale;
    Pixmap pixmap = None;
    GC gc = nullptr;
    Picture source = None;
    Picture target = None;
    XImage* image = nullptr;
    XShmSegmentInfo shm{};
    bool shared = false;
    bool pending = false;  // a shared upload the server may still be reading
    unsigned long upload = 0;  // its request's serial: the server's completion event names it
} x;

// Set by the library's redraw of an uncovered part of the window (it paints its own black screen
// there): the whole picture is drawn again.
std::atomic<bool> exposed{true};
void (*libraryRedraw)(int, int, int, int) = nullptr;

void onExpose(int ex, int ey, int ew, int eh)
{
    if (libraryRedraw) libraryRedraw(ex, ey, ew, eh);
    exposed = true;
}


bool onX11()
{
    return system_driver && system_driver->id == SYSTEM_XWINDOWS && _xwin.display && _xwin.window != None;
}

// The frame's pixels are 0x00RRGGBB in native order: the window's visual must read them as such.
bool sameLayout()
{
    Visual* v = _xwin.visual;
    return screen && bitmap_color_depth(screen) == 32 && v && v->red_mask == 0xFF0000 && v->green_mask == 0xFF00 &&
           v->blue_mask == 0xFF && _xwin.window_depth >= 24;
}

bool imageFits(const XImage* img)
{
    const uint32_t one = 1;
    const int native = *reinterpret_cast<const unsigned char*>(&one) == 1 ? LSBFirst : MSBFirst;
    return img && img->bits_per_pixel == 32 && img->byte_order == native;
}

bool makeSharedImage(Display* d)
{
    if (!XShmQueryExtension(d)) return false;
    x.image = XShmCreateImage(d, _xwin.visual, _xwin.window_depth, ZPixmap, nullptr, &x.shm, W, H);
    if (!imageFits(x.image)) return false;
    x.shm.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(x.image->bytes_per_line) * H, IPC_CREAT | 0600);
    if (x.shm.shmid < 0) return false;
    x.shm.shmaddr = x.image->data = static_cast<char*>(shmat(x.shm.shmid, nullptr, 0));
    shmctl(x.shm.shmid, IPC_RMID, nullptr);  // gone once both sides detach
    if (x.shm.shmaddr == reinterpret_cast<char*>(-1)) {
        x.shm.shmaddr = x.image->data = nullptr;
        return false;
    }
    x.shm.readOnly = True;
    if (!XShmAttach(d, &x.shm)) return false;
    XSync(d, False);
    x.shared = true;
    return true;
}

void freeImage(Display* d)
{
    if (!x.image) return;
    if (x.shared) XShmDetach(d, &x.shm);
    if (x.shm.shmaddr) {
        XSync(d, False);
        shmdt(x.shm.shmaddr);
    }
    x.image->data = x.shared || x.shm.shmaddr ? nullptr : x.image->data;  // XDestroyImage frees a plain one's
    XDestroyImage(x.image);
    x.image = nullptr;
    x.shm = XShmSegmentInfo{};
    x.shared = false;
}

bool makePlainImage(Display* d)
{
    char* data = static_cast<char*>(std::calloc(static_cast<size_t>(W) * H, 4));
    if (!data) return false;
    x.image = XCreateImage(d, _xwin.visual, _xwin.window_depth, ZPixmap, 0, data, W, H, 32, W * 4);
    if (!x.image) {
        std::free(data);
        return false;
    }
    return imageFits(x.image);
}

bool makePictures(Display* d, int factor)
{
    XRenderPictFormat* format = XRenderFindVisualFormat(d, _xwin.visual);
    if (!format) return false;
    x.pixmap = XCreatePixmap(d, _xwin.window, W, H, _xwin.window_depth);
    x.gc = XCreateGC(d, x.pixmap, 0, nullptr);
    x.source = XRenderCreatePicture(d, x.pixmap, format, 0, nullptr);
    x.target = XRenderCreatePicture(d, _xwin.window, format, 0, nullptr);
    // Each window pixel reads the frame pixel it lies in: one frame pixel a factor x factor block.
    XTransform t{};
    t.matrix[0][0] = XDoubleToFixed(1.0 / factor);
    t.matrix[1][1] = XDoubleToFixed(1.0 / factor);
    t.matrix[2][2] = XDoubleToFixed(1.0);
    XRenderSetPictureTransform(d, x.source, &t);
    XRenderSetPictureFilter(d, x.source, FilterNearest, nullptr, 0);
    return true;
}

void freeAll(Display* d)
{
    if (libraryRedraw) _xwin_window_redrawer = libraryRedraw;
    libraryRedraw = nullptr;
    if (x.target != None) XRenderFreePicture(d, x.target);
    if (x.source != None) XRenderFreePicture(d, x.source);
    if (x.gc) XFreeGC(d, x.gc);
    if (x.pixmap != None) XFreePixmap(d, x.pixmap);
    freeImage(d);
    x.target = x.source = None;
    x.gc = nullptr;
    x.pixmap = None;
    x.on = x.pending = false;
}

bool startLocked(Display* d, const DisplayScale& scale)
{
    int event = 0, error = 0;
    if (!XRenderQueryExtension(d, &event, &error)) return false;
    if (!makeSharedImage(d)) {
        freeImage(d);
        if (!makePlainImage(d)) return false;
    }
    if (!makePictures(d, scale.factor())) return false;
    x.scale = scale;
    x.on = true;
    exposed = true;
    libraryRedraw = _xwin_window_redrawer;
    _xwin_window_redrawer = onExpose;
    return true;
}

// The last frame must be read by the server before the shared memory is written again. Its
// completion event (read here or by the library's input thread, which ignores it) says so without
// a round trip; only a server still behind is waited for.
void waitForUpload(Display* d)
{
    XEventsQueued(d, QueuedAfterReading);
    if (static_cast<long>(LastKnownRequestProcessed(d) - x.upload) < 0) XSync(d, False);
}

// Rows of the frame in bands: only the bands that changed since the last frame go up and are
// drawn again, so a still menu costs next to nothing and a wave only what moved.
constexpr int BandRows = 20;
constexpr int Bands = H / BandRows;
uint32_t* imageRow(int row)
{
    return reinterpret_cast<uint32_t*>(x.image->data + static_cast<size_t>(row) * x.image->bytes_per_line);
}

bool bandDiffers(BITMAP* picture, int band)
{
    for (int row = band * BandRows; row < (band + 1) * BandRows; ++row)
        if (std::memcmp(imageRow(row), picture->line[row], W * 4) != 0) return true;
    return false;
}

// Writes a band of the picture into the image: every pixel, or those not of the mask colour.
void fillBand(BITMAP* picture, int band, bool masked)
{
    const uint32_t mask = static_cast<uint32_t>(bitmap_mask_color(picture));
    for (int row = band * BandRows; row < (band + 1) * BandRows; ++row) {
        const uint32_t* from = reinterpret_cast<const uint32_t*>(picture->line[row]);
        uint32_t* to = imageRow(row);
        if (!masked) {
            std::memcpy(to, from, W * 4);
            continue;
        }
        for (int col = 0; col < W; ++col)
            if (from[col] != mask) to[col] = from[col];
    }
}

// Uploads rows [first, end) and draws them scaled at their place in the window.
void present(Display* d, int first, int end)
{
    const int k = x.scale.factor();
    const unsigned int h = static_cast<unsigned int>(end - first);
    if (x.shared) XShmPutImage(d, x.pixmap, x.gc, x.image, 0, first, 0, first, W, h, True);
    else XPutImage(d, x.pixmap, x.gc, x.image, 0, first, 0, first, W, h);
    // Source places are given before the transform, in window pixels: row `first` is at first * k.
    XRenderComposite(d, PictOpSrc, x.source, None, x.target, 0, first * k, 0, 0, x.scale.left(),
                     x.scale.top() + first * k, x.scale.shownW(), h * k);
}

} // namespace

bool ServerScale::start(const DisplayScale& scale)
{
    stop();
    if (scale.factor() < 2 || std::getenv("SCOLOPENDRA_CPU_SCALE") || !onX11() || !sameLayout()) return false;
    Display* d = _xwin.display;
    XLOCK();
    bool ok = startLocked(d, scale);
    if (!ok) freeAll(d);
    XUNLOCK();
    return ok;
}

bool ServerScale::active()
{
    return x.on;
}

bool ServerScale::show(BITMAP* picture, bool masked)
{
    if (!x.on || !picture || bitmap_color_depth(picture) != 32 || picture->w != W || picture->h != H) return false;
    Display* d = _xwin.display;
    XLOCK();
    bool dirty[Bands];
    bool any = false;
    const bool all = exposed.exchange(false) || masked;
    for (int band = 0; band < Bands; ++band) any |= dirty[band] = all || bandDiffers(picture, band);
    if (!any) {
        XUNLOCK();
        return true;
    }
    if (x.pending) waitForUpload(d);
    for (int band = 0; band < Bands; ++band)
        if (dirty[band]) fillBand(picture, band, masked);
    for (int band = 0; band < Bands;) {
        if (!dirty[band]) {
            ++band;
            continue;
        }
        int end = band;
        while (end < Bands && dirty[end]) ++end;
        x.upload = NextRequest(d);
        present(d, band * BandRows, end * BandRows);
        band = end;
    }
    XFlush(d);
    x.pending = x.shared;
    XUNLOCK();
    return true;
}

void ServerScale::stop()
{
    if (!x.on && !x.image) return;
    if (onX11()) {
        XLOCK();
        freeAll(_xwin.display);
        XUNLOCK();
    } else {
        x = Server{};
    }
}
