// Soak: plays the real game objects headless for a number of simulated minutes and reports waves,
// deaths and games, or the first broken invariant (exit code 1).
// Usage: soak [--minutes N] [--seed S]
#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "gameplay/GameSounds.h"
#include "gameplay/SharedPictures.h"
#include "gameplay/StatusBar.h"
#include "platform/Assets.h"
#include "platform/BackBuffer.h"
#include "sound/SoundLib.h"
#include "tests/soak/SoakRun.h"
#include "text/TextFx.h"

namespace {

void startUp(GameObjects& game)
{
    // No system driver, so nothing opens a window; set-up failures exit with 2, apart from the 1
    // of a broken invariant.
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) std::exit(2);
    set_color_depth(32);
    // The game's assets are then found by paths relative to its folder.
    if (chdir(GAME_DIR) != 0) {
        std::fprintf(stderr, "soak: no game folder %s\n", GAME_DIR);
        std::exit(2);
    }
    // Sound at 44100 Hz with 32 channels, before the game's sounds are loaded.
    FSOUND_Init(44100, 32, 0);
    loadGameSounds();
    StatusBar::load();
    // The game objects are created before the back buffer and the shared pictures; shutDown frees
    // the pictures first and closes sound last.
    game.create();
    createBackBuffer();
    SharedPictures::load();
}

void shutDown(GameObjects& game)
{
    SharedPictures::free();
    destroyBackBuffer();
    game.destroy();
    StatusBar::free();
    FSOUND_Close();
}

} // namespace

int main(int argc, char** argv)
{
    double minutes = 30;
    unsigned seed = unsigned(std::time(nullptr));
    // Arguments are read in pairs; unknown flags and a flag left without a value are skipped.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--minutes") == 0) minutes = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--seed") == 0) seed = unsigned(std::strtoul(argv[i + 1], nullptr, 10));
    }
    // std::rand repeats for the same seed too, as the hand's own generator does.
    std::srand(seed);
    GameObjects game;
    startUp(game);
    auto begun = std::chrono::steady_clock::now();
    SoakRun run(game, seed);
    // A tick is a millisecond of simulated time: the default 30 minutes is 1,800,000 ticks.
    bool ok = run.play(long(minutes * 60000));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    // The last figure is simulated seconds over real seconds, how much faster than real time the
    // soak ran.
    std::printf("soak: seed %u, %.1f simulated minutes in %.1f s real time (%.0f x)\n", seed, run.ticks / 60000.0,
                seconds, run.ticks / 1000.0 / seconds);
    std::printf("soak: %d waves played, %d won, %d deaths; %d games: %d over, %d quit; highest wave %d, best score %d\n",
                run.wavesPlayed, run.wavesWon, run.deaths, run.gamesStarted, run.gamesOver, run.gamesQuit,
                run.highestWave, run.bestScore);
    if (run.wavesGivenUp > 0)
        std::printf("soak: %d waves given up after ten simulated minutes, the last: %s\n", run.wavesGivenUp,
                    run.lastGiveUp.c_str());
    shutDown(game);
    // The fault is printed after shutdown; the exit code is 0 when every check held, else 1.
    if (!ok) std::printf("soak: FAULT: %s\n", run.fault.c_str());
    return ok ? 0 : 1;
}
