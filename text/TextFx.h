// TextFx: the game's four fonts, the text-drawing operations every screen uses, and the list of
// short-lived text effects (floating scores, the opening caption).
#pragma once

#include <allegro.h>
#include <list>

#include "sprites/PictureHold.h"
#include "text/TextEffect.h"

class TextFx {
public:
    TextFx();

    // Anti-aliased font from a font picture: brightness becomes alpha, glyphs take the colour tint.
    static FONT* buildAlphaFont(const char* file, int tint);
    // Alpha of a font-picture pixel: v = (r + g + b) / 2, none up to 127, else v - 128.
    static int alphaOf(int colour);

    // An x or y of 0 centres the text on the screen in that direction.
    void drawTitle(BITMAP* bmp, const char* text, int x, int y, int colour) const;
    void drawText(BITMAP* bmp, const char* text, int x, int y) const;
    void drawHeading(BITMAP* bmp, const char* text, int x, int y) const;
    // Align 'R': the text ends at x; any other align draws nothing.
    void drawHeadingAligned(BITMAP* bmp, const char* text, int x, int y, char align) const;

    void addCaption(const char* text, int x, int y, int alpha, bool fadeOut);
    void addScore(int points, int x, int y, int alpha, bool fadeOut);
    // One tick of every effect; true while any effect is still running.
    bool update();
    void draw(BITMAP* bmp) const;
    void clear();

    FONT* bodyFont = nullptr;     // tahoma18.pcx, anti-aliased: body text
    FONT* headingFont = nullptr;  // tahoma.pcx, anti-aliased: headings and menu items
    FONT* captionFont = nullptr;  // font18.pcx: text effects and credit lines
    FONT* titleFont = nullptr;    // font36.pcx: big titles
    std::list<TextEffect> effects;  // running effects in creation order
    PictureHold fonts_;             // the four fonts above: freed with the last copy

private:
    PictureHold holdFonts() const;
    static FONT* loadMonoFont(const char* file);
    static int centredX(FONT* font, const char* text, int x);
    static int centredY(FONT* font, int y);
    void drawAlpha(BITMAP* bmp, FONT* font, const char* text, int x, int y, int colour) const;
};
