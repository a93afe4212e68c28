// shellpreview: composes sample frames from the built pictures and fonts the way the game draws
// them (menu, wave intro, bonus screen, playfield with status bar, settings), so they can be
// looked at together. Run in the game folder; writes preview_*.pcx into the folder given.
// Usage: shellpreview <output folder>
#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Indexes into Fonts::heading: main builds heading[0] with cyan ink (0, 200, 200) and heading[1]
// with grey ink (200, 200, 200).
const int Cyan = 0;
const int Grey = 1;

// The anti-aliased font as the game builds it (alpha from brightness), with the ink recoloured
// to the colour the screen is meant to show.
FONT* alphaFont(const char* name, int r, int g, int b)
{
    BITMAP* pic = load_bitmap(name, nullptr);
    if (!pic) return nullptr;
    BITMAP* copy = create_bitmap_ex(32, pic->w, pic->h);
    int grid = makecol32(255, 255, 0);
    for (int y = 0; y < pic->h; ++y)
        for (int x = 0; x < pic->w; ++x) {
            int c = getpixel(pic, x, y);
            // Half the channel sum, so v runs from 0 to 382 and alpha is 0 for anything up to
            // mid-grey; a white pixel gives v = 382 and alpha 254.
            int v = (getr32(c) + getg32(c) + getb32(c)) / 2;
            int alpha = v < 128 ? 0 : v - 128;
            // Pixels in the grid colour keep their yellow RGB while every other pixel takes the
            // requested ink, so only the brightness survives as alpha.
            putpixel(copy, x, y, c == grid ? makeacol32(255, 255, 0, alpha) : makeacol32(r, g, b, alpha));
        }
    FONT* f = grab_font_from_bitmap(copy);
    // make_trans_font lets textout_ex with colour -1 draw through the current blender, which
    // alphaText sets to the alpha blender.
    if (f) make_trans_font(f);
    destroy_bitmap(pic);
    destroy_bitmap(copy);
    return f;
}

struct Fonts {
    FONT* heading[2];
    FONT* body;
    FONT* caption;
    FONT* title;
};

void alphaText(BITMAP* bmp, FONT* f, const char* s, int x, int y)
{
    // An x of 0 means centred: on the 640-wide frame, a 200-pixel string starts at (640 - 200) / 2
    // = 220.
    if (x == 0) x = (bmp->w - text_length(f, s)) / 2;
    set_alpha_blender();
    textout_ex(bmp, f, s, x, y, -1, -1);
    // Drawing goes back to solid mode so later sprites and lines are not alpha-blended.
    solid_mode();
}

void titleText(BITMAP* bmp, const Fonts& f, const char* s, int x, int y)
{
    // Same centring rule as alphaText, but the title font is drawn in plain near-white with no
    // blending.
    if (x == 0) x = (bmp->w - text_length(f.title, s)) / 2;
    textout_ex(bmp, f.title, s, x, y, makecol(250, 250, 250), -1);
}

void magnify(BITMAP* bmp, int x, int y, int w, int h)
{
    // Doubles a w by h region and pastes it back half a height higher: the menu's 113 x 24 box at
    // (255, 280) becomes 226 x 48 at (255, 268).
    BITMAP* big = create_bitmap(w * 2, h * 2);
    stretch_blit(bmp, big, x, y, w, h, 0, 0, w * 2, h * 2);
    blit(big, bmp, 0, 0, x, y - h / 2, w * 2, h * 2);
    destroy_bitmap(big);
}

void menu(BITMAP* bmp, const Fonts& f, bool hover)
{
    // Pictures are loaded fresh on each call and freed at the end, so the working folder must hold
    // the files makeshellpics wrote.
    BITMAP* title = load_bitmap("title.pcx", nullptr);
    BITMAP* cursor = load_bitmap("cursor.pcx", nullptr);
    clear_to_color(bmp, 0);
    draw_sprite(bmp, title, (bmp->w - title->w) / 2, 10);
    const char* items[4] = {"PLAY", "SETTINGS", "ABOUT", "QUIT"};
    // Items sit at y 220, 280, 340 and 400, so the hover case magnifies the second item, SETTINGS.
    for (int i = 0; i < 4; ++i) alphaText(bmp, f.heading[Cyan], items[i], 260, 220 + 60 * i);
    if (hover) magnify(bmp, 255, 280, 113, 24);
    draw_sprite(bmp, cursor, hover ? 300 : 400, hover ? 290 : 300);
    destroy_bitmap(title);
    destroy_bitmap(cursor);
}

void intro(BITMAP* bmp, const Fonts& f, const char* level, const char* name)
{
    BITMAP* bg = load_bitmap("scoloBGBlack.pcx", nullptr);
    clear_to_color(bmp, 0);
    // The 480-wide background starts at x 80, which centres it on the 640-wide frame.
    blit(bg, bmp, 0, 0, 80, 0, 480, 480);
    titleText(bmp, f, level, 0, 200);
    alphaText(bmp, f.heading[Cyan], name, 0, 250);
    destroy_bitmap(bg);
}

void bonus(BITMAP* bmp, const Fonts& f)
{
    BITMAP* bg = load_bitmap("spiderBGBlack.pcx", nullptr);
    clear_to_color(bmp, 0);
    blit(bg, bmp, 0, 0, 80, 0, 480, 480);
    titleText(bmp, f, "Bonuses", 10, 10);
    const char* labels[4] = {"Green Zone Bonus :", "Heads Only Bonus :", "Shot accuracy 75%:", "Score :"};
    const char* values[4] = {"1500", "3000", "1500", "123456"};
    const int ys[4] = {200, 230, 260, 320};
    // One blender setting covers the whole loop; textout_right_ex right-aligns the labels at x 350
    // and the values at x 450.
    set_alpha_blender();
    for (int i = 0; i < 4; ++i) {
        textout_right_ex(bmp, f.heading[Cyan], labels[i], 350, ys[i], -1, -1);
        textout_right_ex(bmp, f.heading[Cyan], values[i], 450, ys[i], -1, -1);
    }
    solid_mode();
    // The rule at y 305 falls between the last bonus row (260) and the score row (320).
    hline(bmp, 150, 305, 450, makecol(200, 200, 200));
    destroy_bitmap(bg);
}

void playfield(BITMAP* bmp, const Fonts& f)
{
    BITMAP* grass = load_bitmap("grass.pcx", nullptr);
    blit(grass, bmp, 0, 0, 0, 0, 640, 480);
    // Status-bar rule at y 452, with the score and wave text just below it at y 456.
    hline(bmp, 20, 452, 620, makecol(200, 200, 200));
    alphaText(bmp, f.heading[Grey], "SCORE : 0000012345", 40, 456);
    alphaText(bmp, f.heading[Grey], "WAVE : 07", 510, 456);
    textout_ex(bmp, f.caption, "100", 300, 200, makecol(255, 255, 255), -1);
    textout_ex(bmp, f.caption, "10", 200, 380, makecol(255, 255, 255), -1);
    destroy_bitmap(grass);
}

void settings(BITMAP* bmp, const Fonts& f)
{
    BITMAP* tick = load_bitmap("tick.pcx", nullptr);
    clear_to_color(bmp, 0);
    titleText(bmp, f, "Settings", 10, 10);
    alphaText(bmp, f.heading[Cyan], "Music", 190, 88);
    const char* options[5] = {"Off", "Soft", "Normal", "Loud", "Maximum"};
    // Options are drawn at y 44, 68, 92, 116 and 140, so the tick at 92 - 4 marks Normal and sits
    // 4 pixels above that text row.
    for (int i = 0; i < 5; ++i) alphaText(bmp, f.body, options[i], 290, 44 + 24 * i);
    draw_sprite(bmp, tick, 265, 92 - 4);
    alphaText(bmp, f.heading[Cyan], "Play Area", 150, 360);
    alphaText(bmp, f.body, "Full Screen", 290, 356);
    alphaText(bmp, f.body, "Windowed", 290, 380);
    // This tick is copied with blit rather than draw_sprite, so its magenta background is copied
    // too.
    blit(tick, bmp, 0, 0, 265, 380 - 4, tick->w, tick->h);
    alphaText(bmp, f.body, "Exit", 570, 450);
    textout_ex(bmp, f.caption, "Coding - Quorvant", 230, 420, makecol(200, 200, 200), -1);
    destroy_bitmap(tick);
}

bool write(BITMAP* bmp, const std::string& folder, const char* name)
{
    std::string path = folder + "/" + name;
    // Allegro's save_pcx returns 0 on success.
    return save_pcx(path.c_str(), bmp, nullptr) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: shellpreview <output folder>\n");
        return 2;
    }
    install_allegro(SYSTEM_NONE, &errno, atexit);
    // Colour depth is set before any bitmap or font is built, so create_bitmap and makecol work in
    // 32-bit colour.
    set_color_depth(32);
    PALETTE pal;
    Fonts f{{alphaFont("tahoma.pcx", 0, 200, 200), alphaFont("tahoma.pcx", 200, 200, 200)},
            alphaFont("tahoma18.pcx", 200, 200, 200), load_font("font18.pcx", pal, nullptr),
            load_font("font36.pcx", pal, nullptr)};
    if (!f.heading[0] || !f.heading[1] || !f.body || !f.caption || !f.title) {
        std::fprintf(stderr, "shellpreview: run it in the game folder after the fonts are built\n");
        return 1;
    }
    // One frame is reused: each screen function draws over the last, and its file is written
    // before the next screen is drawn.
    BITMAP* bmp = create_bitmap(640, 480);
    std::string out = argv[1];
    bool ok = true;
    menu(bmp, f, false);
    // Once a write fails, ok stays false and && skips every later write, though the remaining
    // screens are still drawn.
    ok = ok && write(bmp, out, "preview_menu.pcx");
    menu(bmp, f, true);
    ok = ok && write(bmp, out, "preview_menu_hover.pcx");
    intro(bmp, f, "Level 19", "Death before dishonour!");
    ok = ok && write(bmp, out, "preview_intro.pcx");
    bonus(bmp, f);
    ok = ok && write(bmp, out, "preview_bonus.pcx");
    playfield(bmp, f);
    ok = ok && write(bmp, out, "preview_play.pcx");
    settings(bmp, f);
    ok = ok && write(bmp, out, "preview_settings.pcx");
    destroy_bitmap(bmp);
    return ok ? 0 : 1;
}
