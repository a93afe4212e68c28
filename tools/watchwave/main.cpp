// watchwave: plays any wave headless with the real game objects and a scripted pointer, and saves
// frames (whole screens, optionally a zoomed crop) at chosen ticks, for looking at.
//
// Usage: watchwave OUTDIR [options]
//   -w WAVE         wave number (default 2)
//   -t T1,T2,...    ticks at which to save the frame (default 1000,2000,...,10000)
//   -e N            also save every N ticks up to the last tick
//   -u TICKS        run this many ticks (default: the last tick to save)
//   -s SEED         seed of the field and of every random number after it (default 1)
//   -n              no fire (the button is never pressed)
//   -a NAME         aim: the pointer follows the creature's x and fires at it
//                   (spider, slug, dragonfly, wasp, butterfly); default: sweep the zone
//   -x X            pointer stands still at x = X instead of sweeping
//   -f NAME         follow: also save a zoomed crop around the creature (see -z)
//   -c X,Y,W,H      also save a zoomed crop of this rectangle (see -z)
//   -z N            zoom of the crop (default 3)
//   -k T:X,Y        start a poison cloud with its top-left at (X, Y) at tick T (repeatable)
//   -b T:X,Y        put the bullet at (X, Y) at tick T (repeatable)
//   -p              also write PNG (through ImageMagick's convert) and remove the PCX
//   -m              mortal: stop when the player has died or the wave is won (default: the
//                   player comes back and a won wave gets fresh chains, so the run goes on)
// Every saved frame prints one line: tick, score, hits, slow level and each creature's state.
// Example: watchwave /tmp/w5 -w 5 -e 500 -u 20000 -a slug -f slug -p
#include <allegro.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "creatures/Butterfly.h"
#include "creatures/Dragonfly.h"
#include "creatures/Slug.h"
#include "creatures/Spider.h"
#include "creatures/Wasp.h"
#include "field/FieldKaboom.h"
#include "field/MushroomField.h"
#include "gameplay/GameObjects.h"
#include "gameplay/GameRun.h"
#include "gameplay/Roster.h"
#include "gameplay/SharedPictures.h"
#include "gameplay/StatusBar.h"
#include "gameplay/WaveLoop.h"
#include "recording/LiveSeam.h"
#include "pede/PedeSwarm.h"
#include "platform/BackBuffer.h"
#include "platform/ScreenSize.h"
#include "player/Player.h"
#include "sprites/Bullet.h"
#include "text/TextFx.h"

namespace {

struct TimedPlace {
    int tick, x, y;
};

struct Options {
    std::string outDir;
    int wave = 2;
    std::set<int> saveTicks;
    int every = 0;
    int until = 0;
    unsigned seed = 1;
    bool fire = true;
    std::string aim;
    int standX = -1;
    std::string follow;
    int cropX = -1, cropY = 0, cropW = 0, cropH = 0;
    int zoom = 3;
    std::vector<TimedPlace> clouds;
    std::vector<TimedPlace> shots;
    bool png = false;
    bool mortal = false;
};

// Where a creature is and whether it is in play; false for an unknown name.
bool creatureAt(GameObjects& g, const std::string& name, int& x, int& y, bool& active)
{
    if (name == "spider") x = g.roster->spider().x, y = g.roster->spider().y, active = g.roster->spider().active;
    else if (name == "slug") x = g.roster->slug().x, y = g.roster->slug().y, active = g.roster->slug().active;
    else if (name == "dragonfly") x = g.roster->dragonfly().x, y = g.roster->dragonfly().y, active = g.roster->dragonfly().active;
    else if (name == "wasp") x = g.roster->wasp().x, y = g.roster->wasp().y, active = g.roster->wasp().active;
    else if (name == "butterfly") x = g.roster->butterfly().x, y = g.roster->butterfly().y, active = g.roster->butterfly().active;
    else return false;
    return true;
}

// The pointer of the run: aimed under a creature, standing still, or sweeping the player's zone.
void scriptPointer(const Options& o, GameObjects& g, int tick)
{
    int x = 20 + (tick / 4) % 1160;
    if (x > 600) x = 1200 - x;
    int y = 400 + (tick / 60) % 30;
    int cx = 0, cy = 0;
    bool active = false;
    if (!o.aim.empty() && creatureAt(g, o.aim, cx, cy, active) && active) x = cx + 16 - 12, y = 420;
    if (o.standX >= 0) x = o.standX, y = 420;
    mouse_pos = (std::max(0, x) << 16) | y;
    mouse_b = o.fire ? 1 : 0;
}

void savePicture(const Options& o, BITMAP* bmp, const std::string& name)
{
    std::string base = o.outDir + "/" + name;
    std::string pcx = base + ".pcx";
    if (save_pcx(pcx.c_str(), bmp, nullptr) != 0) {
        std::fprintf(stderr, "cannot write %s\n", pcx.c_str());
        return;
    }
    if (!o.png) return;
    std::string cmd = "convert '" + pcx + "' '" + base + ".png' && rm -f '" + pcx + "'";
    if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "convert failed for %s\n", pcx.c_str());
}

// The crop to zoom: around the followed creature, or the fixed rectangle; false when there is none.
bool cropArea(const Options& o, GameObjects& g, int& x, int& y, int& w, int& h)
{
    int cx = 0, cy = 0;
    bool active = false;
    if (!o.follow.empty() && creatureAt(g, o.follow, cx, cy, active)) {
        w = 96, h = 96;
        x = std::clamp(cx + 16 - w / 2, 0, screenW() - w);
        y = std::clamp(cy + 16 - h / 2, 0, screenH() - h);
        return true;
    }
    if (o.cropX < 0) return false;
    x = o.cropX, y = o.cropY, w = o.cropW, h = o.cropH;
    return w > 0 && h > 0;
}

void saveFrame(const Options& o, GameObjects& g, WaveLoop& loop, int tick)
{
    loop.drawFrame(backBuffer());
    char name[64];
    std::snprintf(name, sizeof name, "w%02d-t%06d", o.wave, tick);
    savePicture(o, backBuffer(), name);
    int x, y, w, h;
    if (cropArea(o, g, x, y, w, h)) {
        BITMAP* zoomed = create_bitmap(w * o.zoom, h * o.zoom);
        stretch_blit(backBuffer(), zoomed, x, y, w, h, 0, 0, w * o.zoom, h * o.zoom);
        savePicture(o, zoomed, std::string(name) + "-zoom");
        destroy_bitmap(zoomed);
    }
    std::printf("tick %6d score %6d hits %3d shots %3d slow %d |", tick, g.progress.score, g.progress.hits, g.progress.shots, loop.slowLevel);
    for (const char* n : {"spider", "slug", "dragonfly", "wasp", "butterfly"}) {
        int cx = 0, cy = 0;
        bool active = false;
        creatureAt(g, n, cx, cy, active);
        if (active) std::printf(" %s (%d,%d)", n, cx, cy);
        else std::printf(" %s off", n);
    }
    std::printf(" | player (%d,%d)\n", g.player->x, g.player->y);
}

// A won wave or a finished death: fresh chains or a fresh player, so the run can go on.
bool carryOn(const Options& o, GameObjects& g, WaveLoop& loop, int tick)
{
    if (loop.result == Playing) return true;
    std::printf("tick %6d: %s\n", tick, loop.result == WaveWon ? "wave won" : "player killed");
    if (o.mortal) return false;
    if (loop.result == WaveWon) g.swarm->startWave(o.wave);
    else g.player->startWave();
    loop.result = Playing;
    return true;
}

void applyEvents(const Options& o, GameObjects& g, int tick)
{
    for (const TimedPlace& c : o.clouds)
        if (c.tick == tick) g.field->kabooms.push_back(FieldKaboom::start(PoisonKaboom, c.x, c.y));
    for (const TimedPlace& s : o.shots)
        if (s.tick == tick) {
            g.bullet->clear();
            g.bullet->fire(s.x, s.y + 100);
            g.bullet->x = s.x;
            g.bullet->y = s.y;
        }
}

void run(const Options& o, GameObjects& g)
{
    g.progress.wave = o.wave;
    g.progress.score = 0;
    g.progress.lives = g.progress.livesShown = 3;
    g.field->testSeed = o.seed;
    LiveSeam seam;
    GameRun::setUpWave(g, seam);
    WaveLoop loop(g, seam);
    loop.begin();
    for (int t = 1; t <= o.until; ++t) {
        scriptPointer(o, g, t);
        applyEvents(o, g, t);
        loop.tick();
        bool save = o.saveTicks.count(t) != 0 || (o.every > 0 && t % o.every == 0);
        if (save) saveFrame(o, g, loop, t);
        if (!carryOn(o, g, loop, t)) {
            saveFrame(o, g, loop, t);
            break;
        }
    }
    loop.end();
}

bool parsePlace(const char* s, TimedPlace& p)
{
    return std::sscanf(s, "%d:%d,%d", &p.tick, &p.x, &p.y) == 3;
}

bool parse(int argc, char** argv, Options& o)
{
    if (argc < 2 || argv[1][0] == '-') return false;
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd)) return false;
    o.outDir = argv[1][0] == '/' ? argv[1] : std::string(cwd) + "/" + argv[1];
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        bool takesValue = a != "-n" && a != "-p" && a != "-m";
        if (takesValue && !v) return false;
        if (takesValue) ++i;
        TimedPlace p{};
        if (a == "-w") o.wave = std::max(1, std::atoi(v));
        else if (a == "-t") {
            std::string list = v;
            for (size_t at = 0; at < list.size();) {
                o.saveTicks.insert(std::atoi(list.c_str() + at));
                size_t comma = list.find(',', at);
                at = comma == std::string::npos ? list.size() : comma + 1;
            }
        } else if (a == "-e") o.every = std::max(0, std::atoi(v));
        else if (a == "-u") o.until = std::max(0, std::atoi(v));
        else if (a == "-s") o.seed = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
        else if (a == "-n") o.fire = false;
        else if (a == "-a") o.aim = v;
        else if (a == "-x") o.standX = std::atoi(v);
        else if (a == "-f") o.follow = v;
        else if (a == "-c") {
            if (std::sscanf(v, "%d,%d,%d,%d", &o.cropX, &o.cropY, &o.cropW, &o.cropH) != 4) return false;
        } else if (a == "-z") o.zoom = std::clamp(std::atoi(v), 1, 8);
        else if (a == "-k" && parsePlace(v, p)) o.clouds.push_back(p);
        else if (a == "-b" && parsePlace(v, p)) o.shots.push_back(p);
        else if (a == "-p") o.png = true;
        else if (a == "-m") o.mortal = true;
        else return false;
    }
    if (o.saveTicks.empty() && o.every == 0)
        for (int t = 1000; t <= 10000; t += 1000) o.saveTicks.insert(t);
    if (o.until == 0) o.until = o.saveTicks.empty() ? o.every * 10 : *o.saveTicks.rbegin();
    return true;
}

// Headless Allegro in the game folder, with what the wave's drawing needs besides the objects.
bool startAllegro()
{
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return false;
    set_color_depth(32);
    if (chdir(GAME_DIR) != 0) {
        std::fprintf(stderr, "cannot enter the game folder %s (build the game first)\n", GAME_DIR);
        return false;
    }
    SharedPictures::load();
    if (!SharedPictures::grass()) {
        std::fprintf(stderr, "grass.pcx is missing in %s (build the game first)\n", GAME_DIR);
        return false;
    }
    StatusBar::load();
    createBackBuffer();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: %s OUTDIR [-w wave] [-t t1,t2,...] [-e every] [-u ticks] [-s seed] [-n]\n"
                             "       [-a creature] [-x x] [-f creature] [-c x,y,w,h] [-z zoom]\n"
                             "       [-k tick:x,y] [-b tick:x,y] [-p] [-m]   (see the top of tools/watchwave/main.cpp)\n",
                     argv[0]);
        return 2;
    }
    mkdir(o.outDir.c_str(), 0755);
    if (!startAllegro()) return 1;
    GameObjects game;
    game.create();
    run(o, game);
    game.destroy();
    return 0;
}
