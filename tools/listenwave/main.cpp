// listenwave: plays a wave headless at real-time pace with the sound library running, so that
// SDL's disk driver records what a player would hear, and prints what the wasp's buzz is doing.
//
// Usage: SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=out.raw listenwave [options]
//   -w WAVE     wave number (default 9)
//   -u TICKS    run this many ticks (default 16000)
//   -x X        the pointer stands at x = X (default 320); it never fires
//   -s TICK     the slug is hit at this tick: slow motion starts
//   -p A:B      every channel paused from tick A to tick B, as the pause screen does (no ticks run)
//   -e TICK     the wave ends at this tick (the wave loop's clean-up runs); silence follows
//   -q MS       print a line every MS ticks (default 250)
// The output is 16-bit stereo at 44100 Hz; the printed ticks are milliseconds from its start.
#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "creatures/Wasp.h"
#include "gameplay/GameObjects.h"
#include "gameplay/GameRun.h"
#include "gameplay/GameSoundtrack.h"
#include "gameplay/GameSounds.h"
#include "gameplay/Roster.h"
#include "gameplay/SharedPictures.h"
#include "gameplay/StatusBar.h"
#include "gameplay/WaveLoop.h"
#include "recording/LiveSeam.h"
#include "sound/SoundLib.h"
#include "text/TextFx.h"

namespace {

struct Options {
    int wave = 9;
    int until = 16000;
    int standX = 320;
    int slugHit = -1;
    int pauseFrom = -1, pauseTo = -1;
    int endAt = -1;
    int every = 250;
};

bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        if (i + 1 >= argc) return false;
        const char* v = argv[++i];
        std::string a = argv[i - 1];
        if (a == "-w") o.wave = std::atoi(v);
        else if (a == "-u") o.until = std::atoi(v);
        else if (a == "-x") o.standX = std::atoi(v);
        else if (a == "-s") o.slugHit = std::atoi(v);
        else if (a == "-p") {
            if (std::sscanf(v, "%d:%d", &o.pauseFrom, &o.pauseTo) != 2) return false;
        } else if (a == "-e") o.endAt = std::atoi(v);
        else if (a == "-q") o.every = std::max(1, std::atoi(v));
        else return false;
    }
    return true;
}

const char* buzzName(const GameSoundtrack& sound)
{
    const SoundSample* s = FSOUND_GetCurrentSample(sound.buzzChannel());
    if (!s) return "silent";
    return s == Sounds.waspBuzzSlow ? "slow" : s == Sounds.waspBuzzNormal ? "normal" : "other";
}

void report(int tick, const WaveLoop& loop, const Wasp& wasp, const GameSoundtrack& sound, bool paused)
{
    std::printf("tick %6d slow %d wasp %s (%d,%d) buzz %s%s\n", tick, loop.slowLevel, wasp.active ? "on " : "off",
                wasp.x, wasp.y, buzzName(sound), paused ? " (paused)" : "");
    std::fflush(stdout);
}

void run(const Options& o, GameObjects& g)
{
    g.progress.wave = o.wave;
    g.progress.lives = g.progress.livesShown = 3;
    LiveSeam seam;
    GameRun::setUpWave(g, seam);
    WaveLoop loop(g, seam);
    GameSoundtrack sound;
    loop.begin();
    g.phase.kind = GamePhase::Wave;  // heard as a wave from its first tick
    mouse_b = 0;
    bool ended = false;
    auto start = std::chrono::steady_clock::now();
    for (int t = 1; t <= o.until; ++t) {
        std::this_thread::sleep_until(start + std::chrono::milliseconds(t));
        bool paused = t >= o.pauseFrom && t < o.pauseTo;
        if (t == o.pauseFrom) FSOUND_SetPaused(FSOUND_ALL, true);
        if (t == o.pauseTo) FSOUND_SetPaused(FSOUND_ALL, false);
        if (t == o.slugHit) loop.startSlowMotion();
        if (t == o.endAt) loop.end(), sound.stop(), ended = true;
        mouse_pos = (o.standX << 16) | 380;
        if (!paused && !ended) {
            loop.tick();
            sound.hear(g);
        }
        if (t % o.every == 0) report(t, loop, g.roster->wasp(), sound, paused);
    }
    if (!ended) loop.end(), sound.stop();
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: listenwave [-w WAVE] [-u TICKS] [-x X] [-s TICK] [-p A:B] [-e TICK] [-q MS]\n");
        return 1;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
    set_color_depth(32);
    if (chdir(GAME_DIR) != 0) {
        std::fprintf(stderr, "listenwave: no game folder %s\n", GAME_DIR);
        return 1;
    }
    FSOUND_Init(44100, 1024, 0);
    std::printf("output %s\n", FSOUND_GetOutputName());
    loadGameSounds();
    SharedPictures::load();
    StatusBar::load();
    GameObjects g;
    g.create();
    run(o, g);
    g.destroy();
    FSOUND_Close();
    return 0;
}
END_OF_MAIN()
