// TextFx: fonts, screen text drawing and the running text effects.
#include "text/TextFx.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/Assets.h"
#include "platform/ScreenSize.h"

namespace {

// These colours match the tints the constructor gives the body and heading fonts.
int headingColour() { return makecol(0, 200, 200); }
int bodyColour() { return makecol(200, 200, 200); }

} // namespace

TextFx::TextFx()
{
    // A failure reported halfway (tests make it throw) leaves no font behind.
    try {
        bodyFont = buildAlphaFont("tahoma18.pcx", makecol(200, 200, 200));
        headingFont = buildAlphaFont("tahoma.pcx", makecol(0, 200, 200));
        captionFont = loadMonoFont("font18.pcx");
        titleFont = loadMonoFont("font36.pcx");
    } catch (...) {
        holdFonts();  // let go at once: no font is left behind
        throw;
    }
    fonts_ = holdFonts();
}

PictureHold TextFx::holdFonts() const
{
    // The lambda captures the pointer values at call time and skips nulls. That is what lets the
    // constructor's catch call it after only some fonts have loaded.
    return PictureHold([fonts = std::vector<FONT*>{bodyFont, headingFont, captionFont, titleFont}] {
        for (FONT* f : fonts)
            if (f) destroy_font(f);
    });
}

// The copy keeps the yellow character grid untouched so the glyph boxes can still be found; every
// other pixel gets the tint as its colour and the picture's brightness as its alpha, so the screen
// shows the intended text colour with smooth edges.
FONT* TextFx::buildAlphaFont(const char* file, int tint)
{
    BITMAP* loaded = Assets::loadPicture(file);
    if (!loaded) return nullptr;
    BITMAP* copy = create_bitmap_ex(32, loaded->w, loaded->h);
    blit(loaded, copy, 0, 0, 0, 0, loaded->w, loaded->h);
    // The grid yellow is built in the loaded picture's own depth so that getpixel values compare
    // directly. gridCopy is the same yellow in 32 bits for the copy.
    const int grid = makecol_depth(bitmap_color_depth(loaded), 255, 255, 0);
    const int gridCopy = makecol32(255, 255, 0);
    for (int y = 0; y < loaded->h; ++y)
        for (int x = 0; x < loaded->w; ++x) {
            int c = getpixel(loaded, x, y);
            if (c == grid) {
                putpixel(copy, x, y, gridCopy);
                continue;
            }
            int a = alphaOf(c);
            // A pixel with alpha 0 becomes 0, so it carries no colour and no coverage in the
            // 32-bit copy.
            putpixel(copy, x, y, a ? makeacol32(getr(tint), getg(tint), getb(tint), a) : 0);
        }
    FONT* font = grab_font_from_bitmap(copy);
    destroy_bitmap(copy);
    destroy_bitmap(loaded);
    // Both bitmaps are already destroyed at this point, so nothing leaks whether or not the grid
    // was read.
    if (!font) {
        Assets::fail(std::string("the font picture ") + file + " has no readable character grid");
        return nullptr;
    }
    // A trans font is drawn through the current blender, which drawAlpha sets to alpha blending.
    make_trans_font(font);
    return font;
}

int TextFx::alphaOf(int c)
{
    // Example: white (255, 255, 255) gives v = 382 and alpha 254, and grey (128, 128, 128) gives v
    // = 192 and alpha 64. Any pixel whose channels sum to less than 256 becomes invisible.
    int v = (getr(c) + getg(c) + getb(c)) / 2;
    return v <= 127 ? 0 : std::min(v - 128, 255);
}

FONT* TextFx::loadMonoFont(const char* file)
{
    // The picture is checked as every picture is, before the library reads it.
    std::string problem = Assets::pcxProblem(file);
    PALETTE pal;
    // When the check reports a problem, load_font is never called and the problem text goes into
    // the failure message.
    FONT* font = problem.empty() ? load_font(file, pal, nullptr) : nullptr;
    if (!font)
        Assets::fail(std::string("cannot load the font picture ") + file + " (" +
                     (problem.empty() ? "no readable character grid" : problem) + ")");
    return font;
}

int TextFx::centredX(FONT* font, const char* text, int x)
{
    // Example: x = 0 with a 640-wide screen and text 100 wide gives 270. Because 0 means "centre",
    // text can never be placed at the left edge this way.
    return x == 0 ? (screenW() - text_length(font, text)) / 2 : x;
}

int TextFx::centredY(FONT* font, int y)
{
    return y == 0 ? (screenH() - text_height(font)) / 2 : y;
}

void TextFx::drawTitle(BITMAP* bmp, const char* text, int x, int y, int colour) const
{
    textout_ex(bmp, titleFont, text, centredX(titleFont, text, x), centredY(titleFont, y), colour, -1);
}

void TextFx::drawAlpha(BITMAP* bmp, FONT* font, const char* text, int x, int y, int colour) const
{
    set_alpha_blender();
    textout_ex(bmp, font, text, x, y, colour, -1);
    // Restores plain drawing so that later drawing elsewhere is not blended.
    solid_mode();
}

void TextFx::drawText(BITMAP* bmp, const char* text, int x, int y) const
{
    drawAlpha(bmp, bodyFont, text, centredX(bodyFont, text, x), centredY(bodyFont, y), bodyColour());
}

void TextFx::drawHeading(BITMAP* bmp, const char* text, int x, int y) const
{
    drawAlpha(bmp, headingFont, text, centredX(headingFont, text, x), centredY(headingFont, y), headingColour());
}

void TextFx::drawHeadingAligned(BITMAP* bmp, const char* text, int x, int y, char align) const
{
    // Right-aligned: the text ends at x, as textout_right_ex places it.
    if (align == 'R') drawAlpha(bmp, headingFont, text, x - text_length(headingFont, text), y, headingColour());
}

void TextFx::addCaption(const char* text, int x, int y, int alpha, bool fadeOut)
{
    TextEffect e;
    e.x = x;
    e.y = y;
    e.alpha = alpha;
    e.countdown = 10;
    e.fadeOut = fadeOut;
    // The size is held to at least 1 by 1 so that empty text still gets a bitmap.
    BITMAP* image = create_bitmap(std::max(1, text_length(captionFont, text)), std::max(1, text_height(captionFont)));
    // Magenta is the mask colour, so draw_trans_sprite leaves the background around the glyphs
    // untouched.
    clear_to_color(image, makecol(255, 0, 255));
    textout_ex(image, captionFont, text, 0, 0, makecol(255, 255, 255), -1);
    // destroy_bitmap is the deleter; it runs when the last copy of the effect goes.
    e.image.reset(image, destroy_bitmap);
    effects.push_back(e);
}

void TextFx::addScore(int points, int x, int y, int alpha, bool fadeOut)
{
    char text[16];
    std::snprintf(text, sizeof text, "%i", points);
    addCaption(text, x, y, alpha, fadeOut);
}

bool TextFx::update()
{
    for (auto it = effects.begin(); it != effects.end();) {
        TextEffect& e = *it;
        // An effect changes only on every tenth update. A fading one loses 2 alpha each time, so
        // from 255 it is erased after 127 steps, which is 1270 updates. Effects that do not fade
        // are never removed here; only clear drops them.
        if (--e.countdown != 0) {
            ++it;
            continue;
        }
        e.countdown = 10;
        if (e.fadeOut) {
            e.alpha -= 2;
            if (e.alpha <= 1) {
                it = effects.erase(it);
                continue;
            }
        }
        ++it;
    }
    return !effects.empty();
}

void TextFx::draw(BITMAP* bmp) const
{
    for (const TextEffect& e : effects) {
        set_trans_blender(0, 255, 0, e.alpha);
        // Fading text drifts upward as it fades. At alpha 255 it sits at y, and at alpha 96 it is
        // (256 - 96) / 8 = 20 pixels higher.
        int y = e.fadeOut ? e.y - (256 - e.alpha) / 8 : e.y;
        draw_trans_sprite(bmp, e.image.get(), e.x, y);
        solid_mode();
    }
}

void TextFx::clear()
{
    effects.clear();
}
