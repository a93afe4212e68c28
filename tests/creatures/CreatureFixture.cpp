// CreatureFixture: fixture pictures and the objects built from them.
#include "tests/creatures/CreatureFixture.h"

#include <string>

#include "field/FieldKaboom.h"

void writeSheet(const std::string& name, int w, int h, int columns, int rows)
{
    // The sheet holds `columns` frames across and `rows` down, so `writeSheet("butterfly.pcx", 32,
    // 32, 8, 8)` makes a 256 by 256 picture.
    BITMAP* sheet = solidBitmap(w * columns, h * rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            rectfill(sheet, w * c, h * r, w * (c + 1) - 1, h * (r + 1) - 1, creatureFrameColour(r, c));
    save_pcx(name.c_str(), sheet, nullptr);
    destroy_bitmap(sheet);
}

int creatureFrameColour(int row, int column)
{
    // Red grows 20 per column and green 20 per row, so (0, 0) gives `makecol(30, 60, 90)`.
    return makecol(30 + 20 * column, 60 + 20 * row, 90);
}

CreatureFixture::CreatureFixture()
{
    writeOpaqueFieldPictures();
    writeSolidPcx("bullet.pcx", 4, 10);
    writeSolidPcx("player.pcx", 48, 16);
    writeSolidPcx("playerkaboom.pcx", 192, 32);
    writeSheet("spider.pcx", 32, 24, 8, 1);
    writeSheet("slug.pcx", 32, 32, 9, 1);
    writeSheet("dragonfly.pcx", 32, 32, 2, 8);
    field = new MushroomField();
    // Cleared so every test starts on an empty field.
    field->cells.clear();
    bullet = new Bullet();
    player = new Player();
    player->startWave();
    spider = new Spider();
    slug = new Slug();
    dragonfly = new Dragonfly();
    canvas = create_bitmap(640, 480);
}

CreatureFixture::~CreatureFixture()
{
    destroy_bitmap(canvas);
    delete dragonfly;
    delete slug;
    delete spider;
    delete player;
    delete bullet;
    delete field;
}

void CreatureFixture::bulletAt(int x, int y)
{
    bullet->clear();
    // Fired from 100 below and then moved up, so it is in flight at (x, y).
    bullet->fire(x, y + 100);
    bullet->x = x;
    bullet->y = y;
}

void CreatureFixture::cloudAt(int x, int y)
{
    field->kabooms.push_back(FieldKaboom::start(PoisonKaboom, x, y));
}
