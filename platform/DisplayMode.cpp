// DisplayMode: the mode choices, the scaled present and the mouse range.
#include "platform/DisplayMode.h"

#include <cstring>
#include <utility>

#include "platform/Assets.h"
#include "platform/ButtonSettle.h"
#include "platform/DesktopFullScreen.h"
#include "platform/DisplayLoss.h"
#include "platform/FocusLoss.h"
#include "platform/PointerHold.h"
#include "platform/ServerScale.h"
#include "platform/WindowIdentity.h"

namespace {
std::function<void(bool)> DesktopSwitched;  // keeps the window manager's choice

DisplayScale current;
// The picture as last shown at the scale in use: the screen is filled from it in one blit.
BITMAP* scaled = nullptr;
// The desktop's size, read once before any mode of ours hides it (0: unknown).
int desktopW = 0;
int desktopH = 0;
bool desktopRead = false;
// Full screen in our managed window, through the window manager.
bool desktopFull = false;

void readDesktop()
{
    if (desktopRead) return;
    desktopRead = true;
    if (!system_driver || get_desktop_resolution(&desktopW, &desktopH) != 0) desktopW = desktopH = 0;
}

// Every pixel of one source row repeated factor times into dst (bytes per pixel: T's size).
template <typename T>
void widenRow(const T* src, T* dst, int w, int factor, bool masked, T mask)
{
    for (int x = 0; x < w; ++x, dst += factor) {
        T v = src[x];
        if (masked && v == mask) continue;
        for (int j = 0; j < factor; ++j) dst[j] = v;
    }
}

template <typename T>
void scaleRows(BITMAP* src, BITMAP* dst, int x, int y, int factor, bool masked)
{
    T mask = static_cast<T>(bitmap_mask_color(src));
    for (int row = 0; row < src->h; ++row) {
        T* first = reinterpret_cast<T*>(dst->line[y + row * factor]) + x;
        widenRow(reinterpret_cast<const T*>(src->line[row]), first, src->w, factor, masked, mask);
        for (int j = 1; j < factor; ++j) {
            T* copy = reinterpret_cast<T*>(dst->line[y + row * factor + j]) + x;
            if (!masked) {
                std::memcpy(copy, first, sizeof(T) * src->w * factor);
            } else {
                widenRow(reinterpret_cast<const T*>(src->line[row]), copy, src->w, factor, masked, mask);
            }
        }
    }
}

// Depths without a plain pixel type (24 bits): pixel by pixel.
void scaleSlowly(BITMAP* src, BITMAP* dst, int x, int y, int factor, bool masked)
{
    int mask = bitmap_mask_color(src);
    for (int row = 0; row < src->h; ++row)
        for (int col = 0; col < src->w; ++col) {
            int v = getpixel(src, col, row);
            if (!masked || v != mask)
                rectfill(dst, x + col * factor, y + row * factor, x + col * factor + factor - 1,
                         y + row * factor + factor - 1, v);
        }
}

} // namespace

std::vector<DisplayMode::Choice> DisplayMode::choices(bool windowed, int desktopW, int desktopH, bool managed)
{
    const int w = DisplayScale::GameW;
    const int h = DisplayScale::GameH;
    std::vector<Choice> out;
    if (windowed) {
        int k = desktopW > 0 && desktopH > 0 ? DisplayScale::windowFactor(desktopW, desktopH) : 1;
        if (k > 1) out.push_back({GFX_AUTODETECT_WINDOWED, w * k, h * k, k});
        out.push_back({GFX_AUTODETECT_WINDOWED, w, h, 1});
        return out;
    }
    int k = DisplayScale::fullScreenFactor(desktopW, desktopH);
    if (managed && k >= 1) out.push_back({GFX_AUTODETECT_WINDOWED, desktopW, desktopH, k, true});
    if (k >= 1 && (desktopW != w || desktopH != h)) out.push_back({GFX_AUTODETECT_FULLSCREEN, desktopW, desktopH, k});
    out.push_back({GFX_AUTODETECT_FULLSCREEN, w, h, 1});
    return out;
}

bool DisplayMode::open(bool windowed, ModeSetter setter)
{
    readDesktop();
    release();
    // Out of the window manager's full screen before the window takes its new size.
    if (desktopFull && windowed) DesktopFullScreen::ask(false);
    bool managed = !windowed && DesktopFullScreen::offered();
    WindowIdentity::name();
    for (const Choice& c : choices(windowed, desktopW, desktopH, managed)) {
        if (setter(c.card, c.w, c.h, 0, 0) != 0) continue;
        current = DisplayScale(c.factor, c.w, c.h);
        desktopFull = c.desktopFullScreen;
        if (screen) {
            WindowIdentity::apply();
            show_mouse(nullptr);
            clear_to_color(screen, makecol(0, 0, 0));
            if (desktopFull) DesktopFullScreen::ask(true);
            else DesktopFullScreen::expect(false);
            ServerScale::start(current);
            ButtonSettle::afterNewMode();
        }
        holdMouse();
        FocusLoss::watch();
        DisplayLoss::watch();
        return true;
    }
    desktopFull = false;
    current = DisplayScale();
    return false;
}

const DisplayScale& DisplayMode::scale()
{
    return current;
}

void DisplayMode::useScale(const DisplayScale& scale)
{
    current = scale;
}

void DisplayMode::holdMouse()
{
    if (!mouse_driver || !screen) return;
    set_mouse_range(current.left(), current.top(), current.right(), current.bottom());
}

// The window manager put the window in or out of full screen on its own (its menu, a key): the
// game shows its own full screen or window and keeps the choice, as the settings screen does.
void DisplayMode::followDesktop()
{
    bool full = false;
    if (!DesktopFullScreen::desktopChanged(full)) return;
    bool windowed = !full;
    if (!open(windowed, set_gfx_mode)) {
        windowed = !windowed;
        if (!open(windowed, set_gfx_mode)) Assets::noDisplay();
    }
    if (DesktopSwitched) DesktopSwitched(windowed);
}

void DisplayMode::onDesktopSwitch(std::function<void(bool windowed)> kept)
{
    DesktopSwitched = std::move(kept);
}

void DisplayMode::show(BITMAP* picture, bool masked)
{
    if (DisplayLoss::lost()) return;  // nothing to show on, and no mode to follow
    followDesktop();
    ButtonSettle::check();
    if (ServerScale::show(picture, masked)) return;
    const DisplayScale& s = current;
    if (s.factor() == 1) {
        if (masked) draw_sprite(screen, picture, s.left(), s.top());
        else blit(picture, screen, 0, 0, s.left(), s.top(), picture->w, picture->h);
        return;
    }
    if (!scaled || bitmap_color_depth(scaled) != bitmap_color_depth(picture)) {
        release();
        scaled = create_bitmap_ex(bitmap_color_depth(picture), s.shownW(), s.shownH());
        if (!scaled) return;
        clear_to_color(scaled, 0);
    }
    scaleInto(picture, scaled, 0, 0, s.factor(), masked);
    blit(scaled, screen, 0, 0, s.left(), s.top(), s.shownW(), s.shownH());
}

void DisplayMode::scaleInto(BITMAP* src, BITMAP* dst, int x, int y, int factor, bool masked)
{
    if (x < 0 || y < 0 || x + src->w * factor > dst->w || y + src->h * factor > dst->h) return;
    switch (bitmap_color_depth(src)) {
    case 32: scaleRows<uint32_t>(src, dst, x, y, factor, masked); break;
    case 15:
    case 16: scaleRows<uint16_t>(src, dst, x, y, factor, masked); break;
    case 8: scaleRows<uint8_t>(src, dst, x, y, factor, masked); break;
    default: scaleSlowly(src, dst, x, y, factor, masked); break;
    }
}

void DisplayMode::release()
{
    ServerScale::stop();
    PointerHold::forget();
    if (scaled) destroy_bitmap(scaled);
    scaled = nullptr;
}
