// Preview: composes one screen of every sprite over the grass.
#include "tools/makesprites/Preview.h"

#include <cstdio>

Preview::Preview() : frame_(create_bitmap(640, 480))
{
    BITMAP* grass = load_bitmap("grass.pcx", nullptr);
    clear_to_color(frame_, makecol(0x4b, 0x69, 0x2f));
    if (grass) {
        blit(grass, frame_, 0, 0, 0, 0, grass->w, grass->h);
        destroy_bitmap(grass);
    }
}

Preview::~Preview() { destroy_bitmap(frame_); }

BITMAP* Preview::sheet(const char* name)
{
    BITMAP* bmp = load_bitmap(name, nullptr);
    if (!bmp) {
        std::fprintf(stderr, "makesprites: %s is missing\n", name);
        missing_ = true;
    }
    return bmp;
}

void Preview::put(BITMAP* src, int sx, int sy, int w, int h, int x, int y)
{
    if (src) masked_blit(src, frame_, sx, sy, x, y, w, h);
}

// A scattered field over the upper rows: every mushroom stage, toadstools of both colours, rocks.
void Preview::drawField()
{
    BITMAP* mush = sheet("mushroom.pcx");
    BITMAP* stone = sheet("stone.pcx");
    BITMAP* deadly = sheet("deadly.pcx");
    for (int i = 0; i < 40; ++i) {
        int col = (i * 17 + 3) % 40, row = (i * 7 + i / 5) % 7;
        int kind = i % 8; // 0-3 mushroom stages, 4 red toadstool, 5 rock, 6 purple, 7 whole mushroom
        int x = 16 * col, y = 16 * row;
        if (kind <= 4) put(mush, 16 * kind, 0, 16, 16, x, y);
        if (kind == 5) put(stone, 0, 0, 16, 16, x, y);
        if (kind == 6) put(deadly, 0, 0, 16, 16, x, y);
        if (kind == 7) put(mush, 0, 0, 16, 16, x, y);
    }
    for (int k = 0; k < 5; ++k) put(mush, 16 * k, 0, 16, 16, 240 + 24 * k, 400); // in the dark zone too
    for (BITMAP* b : {mush, stone, deadly})
        if (b) destroy_bitmap(b);
}

// A chain walking left (head and 8 segments), one walking right, and short ones walking up and down.
void Preview::drawCentipedes()
{
    BITMAP* head = sheet("pedeHead.pcx");
    BITMAP* body = sheet("pedeBody.pcx");
    for (int i = 0; i < 8; ++i) put(body, 16 * (i % 8), 0, 16, 16, 216 + 16 * i, 128);
    put(head, 48, 0, 16, 16, 200, 128);
    for (int i = 0; i < 8; ++i) put(body, 112 - 16 * (i % 8), 32, 16, 16, 424 - 16 * i, 144);
    put(head, 16, 0, 16, 16, 440, 144);
    for (int i = 0; i < 4; ++i) put(body, 112 - 16 * i, 16, 16, 16, 600, 200 + 16 * i);
    put(head, 0, 0, 16, 16, 600, 184);
    for (int i = 0; i < 4; ++i) put(body, 112 - 16 * i, 48, 16, 16, 620, 312 - 16 * i);
    put(head, 32, 0, 16, 16, 620, 328);
    for (BITMAP* b : {head, body})
        if (b) destroy_bitmap(b);
}

// The player in its zone with a bullet and its fading trail, and both player frames side by side.
void Preview::drawPlayer()
{
    BITMAP* ship = sheet("player.pcx");
    BITMAP* bolt = sheet("bullet.pcx");
    put(ship, 0, 0, 24, 16, 308, 420);
    put(ship, 0, 0, 24, 16, 340, 420);
    put(ship, 24, 0, 24, 16, 372, 420);
    BITMAP* death = sheet("playerkaboom.pcx");
    put(death, 64, 0, 32, 32, 404 - 8, 420 - 8); // a player dying at (404, 420)
    if (death) destroy_bitmap(death);
    if (bolt) {
        int bx = 318, by = 370;
        const int alpha[3] = {64, 128, 192};
        for (int g = 2; g >= 0; --g) {
            set_trans_blender(0, 0, 0, alpha[2 - g]);
            draw_trans_sprite(frame_, bolt, bx, by + 4 * (g + 1));
        }
        solid_mode();
        draw_sprite(frame_, bolt, bx, by);
        draw_sprite(frame_, bolt, 330, 300);
    }
    for (BITMAP* b : {ship, bolt})
        if (b) destroy_bitmap(b);
}

// Every explosion frame, one row per sheet.
void Preview::drawBursts()
{
    BITMAP* mush = sheet("mushKaboom.pcx");
    BITMAP* poison = sheet("poisonKaboom.pcx");
    BITMAP* deadly = sheet("deadlykaboom.pcx");
    BITMAP* enemy = sheet("enemyKaboom.pcx");
    BITMAP* player = sheet("playerkaboom.pcx");
    for (int i = 0; i < 9; ++i) put(mush, 1 + 20 * i, 0, 20, 20, 8 + 24 * i, 176);
    for (int i = 0; i < 8; ++i) put(enemy, 1 + 24 * i, 1, 24, 24, 232 + 28 * i, 174);
    for (int i = 0; i < 8; ++i) put(deadly, 16 * i, 0, 16, 8, 8 + 24 * i, 212);
    for (int i = 0; i < 6; ++i) put(player, 32 * i, 0, 32, 32, 232 + 36 * i, 204);
    for (int i = 0; i < 15; ++i) put(poison, 1 + 40 * i, 1, 40, 40, 8 + 40 * i, 246 + 44 * (i % 2));
    for (BITMAP* b : {mush, poison, deadly, enemy, player})
        if (b) destroy_bitmap(b);
}

bool Preview::save(const std::string& name)
{
    drawField();
    drawCentipedes();
    drawBursts();
    drawPlayer();
    if (missing_) return false;
    return save_pcx(name.c_str(), frame_, nullptr) == 0;
}
