// Fixture for the mushroom-field tests: pictures, masks, a field and a bullet.
#include "tests/field/FieldFixture.h"

namespace {

// Saves name.pcx of w x h in colour with the frame at (x0 + fw * frame, y0) made transparent.
void writeSheetWithHole(const char* name, int w, int h, int colour, int x0, int y0, int fw, int fh, int frame)
{
    BITMAP* sheet = solidBitmap(w, h, colour);
    const int left = x0 + fw * frame;
    rectfill(sheet, left, y0, left + fw - 1, y0 + fh - 1, makecol(255, 0, 255));
    save_pcx(name, sheet, nullptr);
    destroy_bitmap(sheet);
}

} // namespace

int mushroomColour() { return makecol(200, 150, 100); }
int poisonColour() { return makecol(90, 200, 40); }
int mushKaboomColour() { return makecol(250, 120, 30); }
int deadlyKaboomColour() { return makecol(160, 60, 200); }

void writeFieldFixtures()
{
    writeSolidPcx("mushroom.pcx", 80, 16, mushroomColour());
    writeSolidPcx("stone.pcx", 16, 16, makecol(120, 120, 120));
    writeSolidPcx("deadly.pcx", 16, 16, makecol(120, 60, 140));
    writeSolidPcx("mushKaboom.pcx", 181, 20, mushKaboomColour());
    writeSheetWithHole("poisonKaboom.pcx", 601, 41, poisonColour(), 1, 1, 40, 40, 1);
    writeSolidPcx("deadlykaboom.pcx", 128, 8, deadlyKaboomColour());
    writeSolidPcx("bullet.pcx", 3, 8);
}

int stageWidth(int stage)
{
    return 16 - 4 * stage;
}

void writeShrinkingMushroomStages()
{
    BITMAP* sheet = solidBitmap(80, 16, mushroomColour());
    for (int stage = 1; stage < 4; ++stage)
        rectfill(sheet, 16 * stage + stageWidth(stage), 0, 16 * stage + 15, 15, makecol(255, 0, 255));
    save_pcx("mushroom.pcx", sheet, nullptr);
    destroy_bitmap(sheet);
}

SolidMask::SolidMask(int w, int h)
{
    BITMAP* bmp = solidBitmap(w, h);
    mask_ = PixelMask::fromBitmap(bmp);
    destroy_bitmap(bmp);
}

SolidMask::~SolidMask()
{
    PixelMask::destroy(mask_);
}

FieldTest::FieldTest() : picturesWritten((writeFieldFixtures(), true)) {}

ShotResult FieldTest::shoot(int x, int y)
{
    // The 3 x 8 bullet's top-left lands at (x + 6, y + 4), inside the cell.
    bullet.fire(x + 6, y + 12);
    return field.shotResult(bullet);
}

void FieldTest::tick(int n)
{
    for (int i = 0; i < n; ++i) field.update();
}
