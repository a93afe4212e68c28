// MushroomField: loading the field's pictures, growing a field per wave, the cell queries, what a
// bullet does to a cell, and the running explosions.
#include "field/MushroomField.h"

#include <algorithm>
#include <ctime>

#include "core/GameRandom.h"
#include "platform/Assets.h"
#include "platform/ScreenSize.h"
#include "sprites/Bullet.h"

namespace {

// The lowest five rows never hold a cell: y must stay at or above the screen height minus this.
const int PlantBottomMargin = 96;
// Purple toadstools at wave start stand in columns from this one to the right edge.
const int PurpleFirstColumn = 15;
// Caps the mushrooms startWave aims for: 5 * wave + 40 reaches 250 at wave 42, so every later wave
// aims for 250 as well.
const int MostMushrooms = 250;

// A one-frame list holding the whole picture name.
std::vector<SpriteFrame> wholePicture(const char* name)
{
    SpriteFrame frame;
    frame.image = Assets::loadPicture(name);
    // Only a loaded picture gets a mask; a mask that cannot be built is reported through
    // Assets::fail.
    if (frame.image) {
        frame.mask = PixelMask::fromBitmap(frame.image);
        if (!frame.mask) Assets::fail("out of memory while building collision masks");
    }
    return {frame};
}

} // namespace

MushroomField::MushroomField()
{
    // A failure reported halfway (tests make it throw) leaves nothing cut behind.
    try {
        // mushroom.pcx: the four damage stages, then the red toadstool.
        BITMAP* sheet = Assets::loadSheet("mushroom.pcx", 5 * CellSize, CellSize);
        // hitCell counts a mushroom's hits against the size of this list, so the number of stages
        // cut here is the number of hits a mushroom takes.
        mushroomImages = cutFrames(sheet, 0, 0, CellSize, CellSize, CellSize, 4);
        redToadstoolImages = cutFrames(sheet, 4 * CellSize, 0, CellSize, CellSize, CellSize, 1);
        if (sheet) destroy_bitmap(sheet);
        rockImages = wholePicture("stone.pcx");
        purpleImages = wholePicture("deadly.pcx");
        mushKaboomFrames = cutSheet("mushKaboom.pcx", 1, 0, 20, 20, 9);
        poisonKaboomFrames = cutSheet("poisonKaboom.pcx", 1, 1, 40, 40, 15);
        deadlyKaboomFrames = cutSheet("deadlykaboom.pcx", 0, 0, 16, 8, 8);
    } catch (...) {
        holdPictures();  // let go at once: nothing cut is left behind
        throw;
    }
    // Copies of the field share this hold, so the pictures stay until the last copy is gone.
    pictures_ = holdPictures();
}

PictureHold MushroomField::holdPictures() const
{
    return PictureHold::frames({mushroomImages, redToadstoolImages, rockImages, purpleImages, mushKaboomFrames,
                                poisonKaboomFrames, deadlyKaboomFrames});
}

void MushroomField::clearAll()
{
    cells.clear();
    kabooms.clear();
    // running() checks state alone, so setting it to 0 stops both blasts.
    deadlyKabooms[0].state = 0;
    deadlyKabooms[1].state = 0;
}

unsigned MushroomField::wantedSeed() const
{
    return testSeed ? *testSeed : static_cast<unsigned>(time(NULL));
}

void MushroomField::startWave(int wave, GameRandom& random, unsigned seed)
{
    // With a 640 x 480 screen this gives 40 columns and 30 rows; the random row drawn below ranges
    // over all 30, of which only rows 0 ... 24 can be planted.
    const int cols = screenW() / CellSize;
    const int rows = screenH() / CellSize;
    int target = std::min(5 * wave + 40, MostMushrooms);
    clearAll();
    random.seed(seed);
    // Purple toadstools go in before any mushroom, so their places are never already taken: one
    // from wave 8, a second from wave 16.
    if (wave > 7) placeRandomPurple(cols, rows, random);
    if (wave > 15) placeRandomPurple(cols, rows, random);
    // Whole passes over the columns; rows drawn below the plantable area are simply refused.
    while (target > 0)
        for (int col = 0; col < cols; ++col)
            if (plant(CellSize * col, CellSize * (random.next() % rows), Mushroom)) --target;
}

void MushroomField::placeRandomPurple(int cols, int rows, GameRandom& random)
{
    for (;;) {
        // With 30 rows and 40 columns this draws rows 7 ... 21 (15 rows starting a quarter down)
        // and columns 15 ... 39; a draw on a taken place is simply drawn again.
        const int row = random.next() % (rows / 2) + rows / 4;
        const int col = random.next() % (cols - PurpleFirstColumn) + PurpleFirstColumn;
        if (plant(CellSize * col, CellSize * row, PurpleToadstool)) return;
    }
}

bool MushroomField::plant(int x, int y, int kind)
{
    // Bounds are checked before snapping down to the grid: on a 640 x 480 screen x may be 0 ...
    // 624 and y 0 ... 384, and (37, 50) then becomes (32, 48).
    if (x < 0 || x > screenW() - CellSize || y < 0 || y > screenH() - PlantBottomMargin) return false;
    x -= x % CellSize;
    y -= y % CellSize;
    for (const FieldCell& cell : cells)
        if (cell.x == x && cell.y == y) return false;
    FieldCell cell;
    cell.kind = kind;
    cell.x = x;
    cell.y = y;
    cells.push_back(cell);
    return true;
}

const std::vector<SpriteFrame>& MushroomField::imagesOf(int kind) const
{
    switch (kind) {
    case RedToadstool: return redToadstoolImages;
    case GraniteRock: return rockImages;
    case PurpleToadstool: return purpleImages;
    default: return mushroomImages;
    }
}

const SpriteFrame& MushroomField::frameOf(const FieldCell& cell) const
{
    return imagesOf(cell.kind)[cell.image];
}

const std::vector<SpriteFrame>& MushroomField::framesOf(const FieldKaboom& kaboom) const
{
    return kaboom.kind == PoisonKaboom ? poisonKaboomFrames : mushKaboomFrames;
}

int MushroomField::firstOverlap(const PixelMask& mask, int x, int y) const
{
    for (size_t i = 0; i < cells.size(); ++i) {
        const FieldCell& cell = cells[i];
        // The offset is the cell's place relative to the mask's, and cells are tried in planting
        // order, so the oldest overlapping cell wins.
        if (PixelMask::overlaps(&mask, frameOf(cell).mask, cell.x - x, cell.y - y)) return static_cast<int>(i);
    }
    return -1;
}

int MushroomField::kindAt(const PixelMask& mask, int x, int y) const
{
    const int i = firstOverlap(mask, x, y);
    return i < 0 ? 0 : cells[i].kind;
}

void MushroomField::petrify(const PixelMask& mask, int x, int y)
{
    for (FieldCell& cell : cells) {
        // Purple toadstools are skipped, and only the first other overlapping cell turns to rock,
        // however many overlap.
        if (cell.kind == PurpleToadstool) continue;
        if (PixelMask::overlaps(&mask, frameOf(cell).mask, cell.x - x, cell.y - y)) {
            cell.kind = GraniteRock;
            // A damaged mushroom's stage can be up to 3, past the rock's single frame.
            cell.image = 0;
            return;
        }
    }
}

ShotResult MushroomField::shotResult(Bullet& bullet)
{
    for (size_t i = 0; i < cells.size(); ++i) {
        const FieldCell& cell = cells[i];
        // Only the first cell hit, in planting order, is handled per shot.
        if (bullet.hit(*frameOf(cell).mask, cell.x, cell.y)) return hitCell(i);
    }
    return ShotResult::Nothing;
}

ShotResult MushroomField::hitCell(size_t index)
{
    FieldCell& cell = cells[index];
    ShotResult result = ShotResult::Mushroom;
    switch (cell.kind) {
    case GraniteRock:
        // Returns before the erase below, so the rock stays in the field.
        return ShotResult::Nothing;
    case RedToadstool:
        // The cloud is placed 12 pixels up and left of the cell.
        kabooms.push_back(FieldKaboom::start(PoisonKaboom, cell.x - 12, cell.y - 12));
        result = ShotResult::RedToadstool;
        break;
    case PurpleToadstool:
        // Both blasts start from the cell's place, the left one at frame 0 and the right one at
        // frame 4, and restart any blasts still running from an earlier toadstool.
        deadlyKabooms[0].start(cell.x, cell.y, 0);
        deadlyKabooms[1].start(cell.x, cell.y, 4);
        kabooms.push_back(FieldKaboom::start(MushroomKaboom, cell.x - 2, cell.y - 2));
        result = ShotResult::PurpleToadstool;
        break;
    default:
        // A mushroom takes four hits: three damage stages, then it bursts.
        if (++cell.image < static_cast<int>(mushroomImages.size())) return ShotResult::Nothing;
        // A mushroom gets here only on its fourth hit: with four stages, hits one to three raise
        // image to 1, 2 and 3 and return above; the fourth makes it 4, the list size.
        kabooms.push_back(FieldKaboom::start(MushroomKaboom, cell.x - 2, cell.y - 2));
        break;
    }
    // Erased last, after the cases have read the cell; erase keeps the remaining cells in planting
    // order.
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(index));
    return result;
}

void MushroomField::update()
{
    for (size_t i = 0; i < kabooms.size();) {
        // i moves on only when the explosion is kept, since erasing shifts the next one into place
        // i.
        if (kabooms[i].update(static_cast<int>(framesOf(kabooms[i]).size())))
            ++i;
        else
            kabooms.erase(kabooms.begin() + static_cast<std::ptrdiff_t>(i));
    }
    const int frameCount = static_cast<int>(deadlyKaboomFrames.size());
    deadlyKabooms[0].update(-1, frameCount, screenW());
    deadlyKabooms[1].update(+1, frameCount, screenW());
}

bool MushroomField::touchesExplosion(const PixelMask& mask, int x, int y) const
{
    // Mushroom bursts are harmless: only poison clouds and running purple blasts count.
    for (const FieldKaboom& k : kabooms)
        if (k.kind == PoisonKaboom && PixelMask::overlaps(&mask, poisonKaboomFrames[k.frame].mask, k.x - x, k.y - y))
            return true;
    for (const DeadlyKaboom& d : deadlyKabooms)
        if (d.running() && PixelMask::overlaps(&mask, deadlyKaboomFrames[d.frame].mask, d.x - x, d.y - y))
            return true;
    return false;
}

void MushroomField::draw(BITMAP* bmp) const
{
    // Bursts and clouds are drawn last, over the blasts and the cells.
    for (const FieldCell& cell : cells) draw_sprite(bmp, frameOf(cell).image, cell.x, cell.y);
    for (const DeadlyKaboom& d : deadlyKabooms)
        if (d.running()) draw_sprite(bmp, deadlyKaboomFrames[d.frame].image, d.x, d.y);
    for (const FieldKaboom& k : kabooms) draw_sprite(bmp, framesOf(k)[k.frame].image, k.x, k.y);
}

void MushroomField::placeInCast()
{
    clearAll();
    const FieldCell cast[] = {
        {Mushroom, 145, 104, 0},
        {PurpleToadstool, 520, 104, 0},
        {RedToadstool, 180, 194, 0},
        {GraniteRock, 475, 194, 0},
    };
    cells.assign(std::begin(cast), std::end(cast));
}
