// SoakRun: the game's state flow without its waiting screens, driven tick by tick.
#include "tests/soak/SoakRun.h"

#include <allegro.h>

#include "field/MushroomField.h"
#include "player/Player.h"
#include "screens/BonusScreen.h"
#include "shell/StateMachine.h"
#include "shell/WaveLoop.h"

namespace {

// One simulated wave may last this long; a wave that runs longer is a fault (nothing ends it).
const long MaxWaveTicks = 20L * 60 * 1000;

} // namespace

SoakRun::SoakRun(GameObjects& game, unsigned seed) : game_(game), hand_(seed) {}

bool SoakRun::play(long total)
{
    GameState state = Menu;
    while (ticks < total && fault.empty()) state = step(state);
    return fault.empty();
}

// The state machine's dispatch, with the menu, the wave intro and the bonus screen's waiting left out.
GameState SoakRun::step(GameState state)
{
    switch (state) {
    case NewGame:
        ++gamesStarted;
        state = runState(NewGame, game_);
        checks_.newGame();
        return state;
    case StartWave:
        game_.field->testSeed = hand_.number();  // a new field every wave, the same for the same seed
        setUpWave(game_);
        return Playing;
    case Playing:
        return playWave();
    case WaveWon:
        ++wavesWon;
        runBonus();
        ++WaveNumber;
        return StartWave;
    case PlayerKilled:
        ++deaths;
        state = runState(PlayerKilled, game_);
        if (state == GameOver) ++gamesOver;
        return state;
    default:  // Menu, GameOver: the player picks PLAY
        return NewGame;
    }
}

// The wave loop's frames: a few ticks, then one frame drawn, until the wave ends. Now and then the
// player quits to the menu from the pause screen instead.
GameState SoakRun::playWave()
{
    ++wavesPlayed;
    if (WaveNumber > highestWave) highestWave = WaveNumber;
    hand_.newAttempt();
    long quitAt = hand_.chance(5) ? 5000 + long(hand_.number() % 30000) : -1;
    WaveLoop loop(game_);
    loop.begin();
    runLivesAnimation();
    long waveTicks = 0;
    for (int frame = 0; loop.result == Playing && fault.empty(); ++frame) {
        int frameTicks = 1 + int(waveTicks % 23);  // frames of 1 to 23 ticks, as a busy machine gives
        for (int n = 0; n < frameTicks && fault.empty(); ++n, ++waveTicks, ++ticks) {
            hand_.tick(game_);
            loop.tick();
            check();
        }
        if (frame % 16 == 0) loop.drawFrame(BackBuffer);  // drawn now and then: drawing is the slow part
        if (quitAt >= 0 && waveTicks >= quitAt && loop.result == Playing) loop.result = Menu;
        if (waveTicks > MaxWaveTicks) fault = "a wave ran 20 simulated minutes without ending";
    }
    loop.end();
    if (loop.result == Menu) ++gamesQuit;
    return loop.result;
}

// As the wave loop's own: a life icon flies to the player's place after a new game or a lost life.
void SoakRun::runLivesAnimation()
{
    if (!livesAnimationDue()) return;
    game_.player->startLivesAnim(Lives);
    bool arrived = false;
    while (!arrived) {
        arrived = game_.player->updateLivesAnim();
        ++ticks;
    }
    LivesShown = Lives;
}

// The bonus counted into the score 100 points at a time, the player not pressing.
void SoakRun::runBonus()
{
    BonusScreen bonus;
    bonus.input(false);
    while (bonus.anyLeft() && fault.empty()) {
        bonus.tick();
        ++ticks;
        check();
    }
}

bool SoakRun::check()
{
    if (Score > bestScore) bestScore = Score;
    std::vector<std::string> faults = checks_.run(game_);
    if (faults.empty()) return true;
    char where[96];
    std::snprintf(where, sizeof where, "wave %d, game %d, tick %ld: ", WaveNumber, gamesStarted, ticks);
    fault = where + faults.front();
    return false;
}
