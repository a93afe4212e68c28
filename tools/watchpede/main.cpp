// watchpede: runs the centipede swarm on a generated field, shoots a few heads and segments at
// set ticks, and saves frames (whole screens and zoomed strips of the legs) as PCX files.
// Usage: watchpede OUTDIR [wave] [ticks] [seed]
#include <allegro.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <string>

#include "field/FieldKaboom.h"
#include "core/GameRandom.h"
#include "field/MushroomField.h"
#include "pede/PedeSwarm.h"
#include "sprites/Bullet.h"

namespace {

std::string outDir;
// Filled in run and drawn as yellow dots on the periodic tick screens. Capped at 400 entries
// there.
std::deque<PathPoint> headTrail;  // recent places of the first chain's head, for the overlay

bool have(const std::string& dir, const char* name)
{
    return access((dir + "/" + name).c_str(), R_OK) == 0;
}

void writeStandIn(const char* name, int w, int h, int colour)
{
    BITMAP* bmp = create_bitmap(w, h);
    clear_to_color(bmp, colour);
    save_pcx(name, bmp, nullptr);
    destroy_bitmap(bmp);
}

// Loads from the game folder when its pictures are built, else from plain stand-ins in a temp folder.
bool enterPictureFolder()
{
    const std::string game = GAME_DIR;
    const char* needed[] = {"pedeHead.pcx", "pedeBody.pcx", "mushroom.pcx", "stone.pcx", "deadly.pcx",
                            "mushKaboom.pcx", "poisonKaboom.pcx", "deadlykaboom.pcx", "bullet.pcx"};
    bool built = true;
    // Every picture must be in the game folder, or none of them is used from it.
    for (const char* n : needed) built = built && have(game, n);
    if (built) {
        std::printf("pictures from %s\n", game.c_str());
        // Pictures are then reached relative to the working directory. This is why main makes
        // outDir absolute before this call.
        return chdir(game.c_str()) == 0;
    }
    char tmpl[] = "/tmp/watchpede-XXXXXX";
    // mkdtemp fills in the XXXXXX of tmpl in place, so tmpl then names the new folder for chdir
    // and the message.
    if (!mkdtemp(tmpl) || chdir(tmpl) != 0) return false;
    std::printf("game pictures missing: plain stand-ins in %s\n", tmpl);
    writeStandIn("pedeHead.pcx", 64, 16, makecol(120, 230, 60));
    writeStandIn("pedeBody.pcx", 128, 64, makecol(60, 160, 40));
    writeStandIn("mushroom.pcx", 80, 16, makecol(200, 180, 150));
    writeStandIn("stone.pcx", 16, 16, makecol(130, 130, 130));
    writeStandIn("deadly.pcx", 16, 16, makecol(150, 60, 140));
    writeStandIn("mushKaboom.pcx", 181, 20, makecol(250, 200, 60));
    writeStandIn("poisonKaboom.pcx", 601, 41, makecol(140, 220, 60));
    writeStandIn("deadlykaboom.pcx", 128, 8, makecol(220, 120, 240));
    writeStandIn("bullet.pcx", 4, 10, makecol(250, 240, 60));
    return true;
}

// Grass, darker from the dark green zone down, then the field, the swarm and the head's trail.
void drawScene(BITMAP* bmp, MushroomField& field, PedeSwarm& swarm, bool trail)
{
    clear_to_color(bmp, makecol(40, 110, 40));
    // The second fill overwrites the lower part of the first, giving three bands: from y 354 down
    // and from y 452 down.
    rectfill(bmp, 0, 354, bmp->w - 1, bmp->h - 1, makecol(20, 70, 25));
    rectfill(bmp, 0, 452, bmp->w - 1, bmp->h - 1, makecol(10, 40, 12));
    field.draw(bmp);
    swarm.draw(bmp);
    if (!trail) return;
    for (const PathPoint& p : headTrail) putpixel(bmp, p.x + 8, p.y + 8, makecol(255, 255, 0));
}

void saveFrame(BITMAP* bmp, const std::string& name)
{
    std::string path = outDir + "/" + name + ".pcx";
    if (save_pcx(path.c_str(), bmp, nullptr) != 0) std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

void saveScreen(MushroomField& field, PedeSwarm& swarm, const std::string& name, bool trail = false)
{
    BITMAP* bmp = create_bitmap(640, 480);
    drawScene(bmp, field, swarm, trail);
    saveFrame(bmp, name);
    destroy_bitmap(bmp);
}

// One chain of the wave walking along an empty top row: ten zoomed views, one every 6 steps
// (the legs' rhythm), so each view shows the next frame of the leg cycle.
void saveLegStrip(int wave)
{
    MushroomField empty;
    PedeSwarm swarm;
    swarm.startWave(wave);
    swarm.chains.resize(1);
    // Lets the chain walk 180 steps onto the row before the first view.
    for (int t = 0; t < 180 * swarm.stepPeriod; ++t) swarm.update(empty);
    const int w = 240, h = 20, zoom = 3, count = 10;
    const PedeChain& c = swarm.chains.front();
    BITMAP* strip = create_bitmap(w * zoom, h * zoom * count);
    BITMAP* bmp = create_bitmap(640, 480);
    for (int i = 0; i < count; ++i) {
        // Keeps the 240-wide window on the 640-wide screen. A head at x 700 gives min(400, 692) =
        // 400.
        const int cx = std::max(0, std::min(640 - w, c.x - 8));
        drawScene(bmp, empty, swarm, false);
        // View i goes to rows i * 60 of the strip. The white line drawn next marks the top of each
        // view.
        stretch_blit(bmp, strip, cx, 0, w, h, 0, i * h * zoom, w * zoom, h * zoom);
        hline(strip, 0, i * h * zoom, w * zoom - 1, makecol(255, 255, 255));
        std::printf("legs view %d: head x %d, segment frames", i, c.x);
        for (const PedeSegment& s : c.segments) std::printf(" %d", s.frame);
        std::printf("\n");
        // Six steps between views, so each view shows the next leg frame.
        for (int t = 0; t < 6 * swarm.stepPeriod; ++t) swarm.update(empty);
    }
    saveFrame(strip, "legs");
    destroy_bitmap(bmp);
    destroy_bitmap(strip);
}

// Puts the bullet on (x, y) + (6, 4) and lets the swarm take the shot.
int shootAt(PedeSwarm& swarm, Bullet& bullet, MushroomField& field, int x, int y)
{
    bullet.clear();
    bullet.fire(x + 6, y + 4 + 10);
    // shotPoints reports the kill place in killX and killY, which are read for the printout.
    int points = swarm.shotPoints(bullet, field);
    std::printf("  shot at (%d, %d): %d points, kill at (%d, %d), %zu chains\n", x, y, points, swarm.killX,
                swarm.killY, swarm.chains.size());
    return points;
}

const PedeChain* nthChain(PedeSwarm& swarm, size_t n)
{
    if (swarm.chains.size() <= n) return nullptr;
    auto it = swarm.chains.begin();
    // Steps the iterator n times, so this works with any iterator chains provides.
    std::advance(it, n);
    return &*it;
}

// The shots of the run: a middle segment, a head, a last segment, a second to last, and a cloud.
void shoot(int event, PedeSwarm& swarm, Bullet& bullet, MushroomField& field)
{
    const PedeChain* c = nthChain(swarm, 0);
    // Every event needs a first chain. Events 0 and 3 also do nothing when that chain is too
    // short.
    if (!c) return;
    if (event == 0 && c->segments.size() > 6) {
        std::printf("event: middle segment 6 of the first chain\n");
        shootAt(swarm, bullet, field, c->segments[6].position().x, c->segments[6].position().y);
    } else if (event == 1) {
        std::printf("event: head of the first chain\n");
        shootAt(swarm, bullet, field, c->x, c->y);
    } else if (event == 2) {
        // With one chain left, this is the same chain as c.
        const PedeChain* last = &swarm.chains.back();
        if (last->segments.empty()) return;
        std::printf("event: last segment of the last chain\n");
        const PathPoint& p = last->segments.back().position();
        shootAt(swarm, bullet, field, p.x, p.y);
    } else if (event == 3 && c->segments.size() >= 2) {
        std::printf("event: second to last segment of the first chain\n");
        const PathPoint& p = c->segments[c->segments.size() - 2].position();
        shootAt(swarm, bullet, field, p.x, p.y);
    } else if (event == 4) {
        std::printf("event: poison cloud on the first chain's head\n");
        // The cloud's top-left is set 12 pixels up and left of the head's position.
        field.kabooms.push_back(FieldKaboom::start(PoisonKaboom, c->x - 12, c->y - 12));
    }
}

void run(int wave, int ticks, unsigned seed)
{
    MushroomField field;
    PedeSwarm swarm;
    Bullet bullet;
    field.testSeed = seed;
    GameRandom random;
    field.startWave(wave, random, field.wantedSeed());
    swarm.startWave(wave);
    const int events = 5;
    // With 24000 ticks the gap is 4000, so events 0 to 4 fall on ticks 4000 to 20000. The test
    // below keeps the sixth multiple, 24000, out. At the minimum of 100 ticks the gap is 16.
    const int eventGap = ticks / (events + 1);
    bool darkReported = false;
    // A later event overwrites both values before they are reached. When laterTick lies past the
    // last tick, no later view is saved.
    int laterTick = -1;  // when to save the view some steps after the last event
    int laterEvent = 0;
    saveScreen(field, swarm, "start");
    for (int t = 1; t <= ticks; ++t) {
        field.update();
        // The printout treats a true result as a head entering the dark zone. Only the first time
        // is reported.
        if (swarm.update(field) && !darkReported) {
            darkReported = true;
            std::printf("tick %d: a head entered the dark green zone\n", t);
        }
        // Repeats until explosionPoints gives 0, so each kill from the clouds is printed.
        for (int q; (q = swarm.explosionPoints(field)) != 0;)
            std::printf("  explosion kill: %d at (%d, %d), %zu chains\n", q, swarm.killX, swarm.killY,
                        swarm.chains.size());
        if (swarm.isEmpty()) {
            std::printf("tick %d: no chain left\n", t);
            saveScreen(field, swarm, "empty");
            return;
        }
        const PedeChain& first = swarm.chains.front();
        // Adds a point only when the head has moved, so a waiting head adds nothing.
        if (headTrail.empty() || headTrail.back() != PathPoint{first.x, first.y}) headTrail.push_back({first.x, first.y});
        if (headTrail.size() > 400) headTrail.pop_front();
        if (t % eventGap == 0 && t / eventGap <= events) {
            int e = t / eventGap - 1;
            char name[64];
            std::snprintf(name, sizeof name, "event%d-before", e);
            saveScreen(field, swarm, name);
            shoot(e, swarm, bullet, field);
            std::snprintf(name, sizeof name, "event%d-after", e);
            saveScreen(field, swarm, name);
            laterTick = t + 20 * swarm.stepPeriod;
            laterEvent = e;
        }
        if (t == laterTick) {
            char name[64];
            std::snprintf(name, sizeof name, "event%d-later", laterEvent);
            saveScreen(field, swarm, name);
        }
        if (t % 500 == 0) {
            char name[64];
            std::snprintf(name, sizeof name, "tick%05d", t);
            saveScreen(field, swarm, name, true);
        }
    }
    // Reached only when the run used all its ticks without the isEmpty check finding the swarm
    // empty.
    const PedeChain& c = swarm.chains.front();
    std::printf("end: %zu chains, first head at (%d, %d)\n", swarm.chains.size(), c.x, c.y);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [wave] [ticks] [seed]\n", argv[0]);
        return 2;
    }
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd)) return 1;
    // A relative OUTDIR is made absolute now, because enterPictureFolder changes the working
    // directory later.
    outDir = argv[1][0] == '/' ? argv[1] : std::string(cwd) + "/" + argv[1];
    // The result is not checked, so an existing folder is fine. A folder that cannot be made shows
    // up later as failed saves.
    mkdir(outDir.c_str(), 0755);
    int wave = argc > 2 ? std::atoi(argv[2]) : 3;
    int ticks = argc > 3 ? std::atoi(argv[3]) : 24000;
    // atoi gives 0 for non-numeric text. Wave 0 becomes 1 below, and ticks under 100 are raised to
    // 100.
    unsigned seed = argc > 4 ? static_cast<unsigned>(std::atoi(argv[4])) : 5u;
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
    set_color_depth(32);
    if (!enterPictureFolder()) {
        std::fprintf(stderr, "cannot prepare the pictures\n");
        return 1;
    }
    wave = wave < 1 ? 1 : wave;
    // The leg strip uses its own swarm and an empty field, so it does not affect the run that
    // follows.
    saveLegStrip(wave);
    run(wave, ticks < 100 ? 100 : ticks, seed);
    return 0;
}
