// SheetMaker: composes grids and bursts into the game's sheets.
#include "tools/makesprites/SheetMaker.h"

#include <cstdio>

#include "tools/common/Palette.h"
#include "tools/makesprites/Bursts.h"
#include "tools/makesprites/SheetPicture.h"

namespace {

// Headings of the body rows, as the game numbers them.
const int Right = 1, Left = 2, Up = 3, Down = 4;

const BurstLook FireLook = {
    {0xffffff, 0xfbf236, 0xdf7126, 0xac3232},
    {0x9badb7, 0x847e87, 0x595652},
    {0xffffff, 0xfbf236, 0xdf7126, 0xac3232},
    {},
};

PixelGrid turned(const PixelGrid& g, int quarterTurns)
{
    PixelGrid out = g;
    for (int i = 0; i < quarterTurns; ++i) out = out.turnedRight();
    return out;
}

} // namespace

SheetMaker::SheetMaker(const std::string& dataDir)
    : field_(dataDir + "/field.txt"), pede_(dataDir + "/pede.txt"), player_(dataDir + "/player.txt")
{
}

bool SheetMaker::makeAll()
{
    return booksReady() && makeField() && makeFieldBursts() && makePede() && makePlayer() && makeBullet() &&
           makeEnemyBurst();
}

bool SheetMaker::booksReady()
{
    for (const SpriteBook* b : {&field_, &pede_, &player_})
        if (!b->ok()) {
            std::fprintf(stderr, "makesprites: %s\n", b->error().c_str());
            return false;
        }
    return true;
}

bool SheetMaker::need(const SpriteBook& book, const std::string& name)
{
    if (book.drawable(name)) return true;
    std::fprintf(stderr, "makesprites: grid %s is missing or uses a character without a colour\n", name.c_str());
    return false;
}

bool SheetMaker::save(const SheetPicture& sheet, const std::string& name)
{
    if (sheet.save(name)) return true;
    std::fprintf(stderr, "makesprites: cannot write %s\n", name.c_str());
    return false;
}

// mushroom.pcx: damage stages 0-3 then the red toadstool, 16 x 16 each; stone.pcx and deadly.pcx:
// one cell each.
bool SheetMaker::makeField()
{
    for (const char* n : {"mushroom", "toadstool", "stone", "deadly"})
        if (!need(field_, n)) return false;
    for (const char* n : {"bite1", "bite2", "bite3"})
        if (!field_.has(n)) return need(field_, n);
    PixelGrid whole = field_.grid("mushroom");
    SheetPicture mushrooms(80, 16);
    mushrooms.place(whole, 0, 0);
    for (int stage = 1; stage <= 3; ++stage) {
        std::string marks = "bite" + std::to_string(stage);
        mushrooms.place(whole.damaged(field_.rows(marks), palette::Outline, 0xeec39a), 16 * stage, 0);
    }
    mushrooms.place(field_.grid("toadstool"), 64, 0);
    SheetPicture stone(16, 16), deadly(16, 16);
    stone.place(field_.grid("stone"), 0, 0);
    deadly.place(field_.grid("deadly"), 0, 0);
    return save(mushrooms, "mushroom.pcx") && save(stone, "stone.pcx") && save(deadly, "deadly.pcx");
}

// mushKaboom.pcx: 9 frames of 20 x 20 at (1 + 20 i, 0); poisonKaboom.pcx: 15 frames of 40 x 40 at
// (1 + 40 i, 1); deadlykaboom.pcx: 8 frames of 16 x 8 at (16 i, 0).
bool SheetMaker::makeFieldBursts()
{
    BurstPlan pop;
    pop.size = 20, pop.frames = 9, pop.puffs = 6, pop.sparks = 8, pop.chunks = 7, pop.seed = 11;
    pop.puffSize = 0.5f;
    BurstLook popLook = FireLook;
    popLook.debris = {0xeec39a, 0xd9a066, 0x8f563b};
    SheetPicture mush(1 + 20 * 9, 20);
    std::vector<PixelGrid> frames = Bursts::fireball(pop, popLook);
    for (int i = 0; i < 9; ++i) mush.place(frames[i], 1 + 20 * i, 0);

    BurstPlan cloud;
    cloud.size = 40, cloud.frames = 15, cloud.puffs = 13, cloud.sparks = 0, cloud.seed = 23;
    cloud.reach = 0.6f, cloud.puffSize = 0.38f, cloud.cooling = 5.0f, cloud.swellEnd = 0.25f, cloud.drift = 0.1f;
    BurstLook cloudLook = {{0xfbf236, 0x99e550}, {0x99e550, 0x6abe30, 0x37946e}, {}, {}};
    SheetPicture poison(1 + 40 * 15, 41);
    frames = Bursts::fireball(cloud, cloudLook);
    for (int i = 0; i < 15; ++i) poison.place(frames[i], 1 + 40 * i, 1);

    SheetPicture blast(128, 8);
    frames = Bursts::purpleBlast();
    for (int i = 0; i < 8; ++i) blast.place(frames[i], 16 * i, 0);
    return save(mush, "mushKaboom.pcx") && save(poison, "poisonKaboom.pcx") && save(blast, "deadlykaboom.pcx");
}

// A head turned quarterTurns clockwise from facing up. The face turns; the dome keeps its light
// from the top left and sits behind the face.
PixelGrid SheetMaker::head(int quarterTurns)
{
    PixelGrid dome = pede_.grid("head_dome");
    PixelGrid place(16, 16);
    place.stack(dome, 2, 3);
    int x = 0, y = 0;
    turned(place, quarterTurns).corner(x, y);
    PixelGrid out(16, 16);
    out.stack(dome, x, y);
    PixelGrid face = pede_.grid("head_face");
    face.outline(palette::Outline);
    out.stack(turned(face, quarterTurns), 0, 0);
    out.stack(turned(pede_.grid("head_eyes"), quarterTurns), 0, 0);
    return out;
}

// One body frame: the legs of the walk cycle turned to the heading, the lit body on top.
PixelGrid SheetMaker::body(int heading, int frame)
{
    PixelGrid legs = pede_.grid("legs" + std::to_string(frame)); // drawn walking left
    if (heading == Right) legs = legs.mirrored();
    if (heading == Up) legs = legs.turnedRight();
    if (heading == Down) legs = legs.turnedLeft();
    PixelGrid lit = pede_.grid("body");
    legs.stack(heading == Left || heading == Right ? lit : lit.transposed(), 0, 0);
    return legs;
}

// pedeHead.pcx: up, right, down, left. pedeBody.pcx: row 0 walks left with its cycle running left
// to right; rows 1, 2, 3 walk up, right, down with their cycles running right to left.
bool SheetMaker::makePede()
{
    for (const char* n : {"head_dome", "head_face", "head_eyes", "body"})
        if (!need(pede_, n)) return false;
    for (int k = 0; k < 8; ++k)
        if (!need(pede_, "legs" + std::to_string(k))) return false;
    SheetPicture heads(64, 16);
    for (int turn = 0; turn < 4; ++turn) heads.place(head(turn), 16 * turn, 0);
    SheetPicture bodies(128, 64);
    const int rows[4] = {Left, Up, Right, Down};
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 8; ++k) {
            int x = row == 0 ? 16 * k : 112 - 16 * k;
            bodies.place(body(rows[row], k), x, 16 * row);
        }
    return save(heads, "pedeHead.pcx") && save(bodies, "pedeBody.pcx");
}

// player.pcx: 2 frames of 24 x 16 side by side; playerkaboom.pcx: 6 frames of 32 x 32.
bool SheetMaker::makePlayer()
{
    if (!need(player_, "player0") || !need(player_, "player1")) return false;
    SheetPicture ship(48, 16);
    ship.place(player_.grid("player0"), 0, 0);
    ship.place(player_.grid("player1"), 24, 0);
    BurstPlan boom;
    boom.size = 32, boom.frames = 6, boom.puffs = 9, boom.sparks = 14, boom.chunks = 7, boom.seed = 5;
    // The game draws these frames at (x - 8, y - 8) over the 24 x 16 player, whose centre is 4
    // pixels right of the frame's centre.
    boom.reach = 0.42f, boom.puffSize = 0.52f, boom.cooling = 1.2f, boom.shiftX = 4;
    BurstLook look = FireLook;
    look.debris = {0x5fcde4, 0x306082, 0x3f3f74};
    SheetPicture death(192, 32);
    std::vector<PixelGrid> frames = Bursts::fireball(boom, look);
    for (int i = 0; i < 6; ++i) death.place(frames[i], 32 * i, 0);
    return save(ship, "player.pcx") && save(death, "playerkaboom.pcx");
}

// bullet.pcx: the whole picture is the bolt.
bool SheetMaker::makeBullet()
{
    if (!need(player_, "bullet")) return false;
    PixelGrid bolt = player_.grid("bullet");
    SheetPicture sheet(bolt.width(), bolt.height());
    sheet.place(bolt, 0, 0);
    return save(sheet, "bullet.pcx");
}

// enemyKaboom.pcx: 8 frames of 24 x 24 at (1 + 24 i, 1).
bool SheetMaker::makeEnemyBurst()
{
    BurstPlan plan;
    plan.size = 24, plan.frames = 8, plan.puffs = 7, plan.sparks = 12, plan.chunks = 0, plan.seed = 3;
    plan.puffSize = 0.55f, plan.reach = 0.45f;
    SheetPicture sheet(1 + 24 * 8, 25);
    std::vector<PixelGrid> frames = Bursts::fireball(plan, FireLook);
    for (int i = 0; i < 8; ++i) sheet.place(frames[i], 1 + 24 * i, 1);
    return save(sheet, "enemyKaboom.pcx");
}
