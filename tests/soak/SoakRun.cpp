// SoakRun: the game's state flow without its waiting screens, driven tick by tick.
#include "tests/soak/SoakRun.h"

#include <allegro.h>

#include <cstdio>

#include "field/MushroomField.h"
#include "gameplay/BonusScreen.h"
#include "gameplay/GameRun.h"
#include "gameplay/GameState.h"
#include "gameplay/WaveLoop.h"
#include "pede/PedeSwarm.h"
#include "platform/BackBuffer.h"
#include "player/Player.h"

namespace {

// A player who has not ended a wave in this time gives up (quits to the menu), as a person would:
// chains may walk the bottom band for ever while the shooter sits boxed in by mushrooms.
const long GiveUpTicks = 10L * 60 * 1000;
// Every simulated minute of a wave the hand takes a new habit, which frees it from most dead ends.
const long HabitTicks = 60L * 1000;

} // namespace

SoakRun::SoakRun(GameObjects& game, unsigned seed) : game_(game), hand_(seed) {}

bool SoakRun::play(long total)
{
    GameState state = Menu;
    while (ticks < total && fault.empty()) state = step(state);
    return fault.empty();
}

// The game's states, with the menu, the wave intro and the bonus screen's waiting left out.
GameState SoakRun::step(GameState state)
{
    switch (state) {
    case NewGame:
        ++gamesStarted;
        GameRun::newGame(game_);
        checks_.newGame(game_);
        return StartWave;
    case StartWave:
        game_.field->testSeed = hand_.number();  // a new field every wave, the same for the same seed
        GameRun::setUpWave(game_, seam_);
        return Playing;
    case Playing:
        return playWave();
    case WaveWon:
        ++wavesWon;
        runBonus();
        ++game_.progress.wave;
        return StartWave;
    case PlayerKilled:
        ++deaths;
        state = GameRun::loseLife(game_) ? StartWave : GameOver;
        if (state == GameOver) ++gamesOver;
        report(checks_.afterLoss(game_, state == GameOver));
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
    if (game_.progress.wave > highestWave) highestWave = game_.progress.wave;
    hand_.newAttempt();
    long quitAt = hand_.chance(5) ? 5000 + long(hand_.number() % 30000) : -1;
    WaveLoop loop(game_, seam_);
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
        if (frame % 16 == 0) loop.drawFrame(backBuffer());  // drawn now and then: drawing is the slow part
        if (quitAt >= 0 && waveTicks >= quitAt && loop.result == Playing) loop.result = Menu;
        if (waveTicks / HabitTicks != (waveTicks - frameTicks) / HabitTicks) hand_.newAttempt();
        if (waveTicks > GiveUpTicks && loop.result == Playing) {
            ++wavesGivenUp;
            lastGiveUp = "wave " + std::to_string(game_.progress.wave) + ": " + chainsNow();
            loop.result = Menu;
        }
    }
    loop.end();
    if (loop.result == Menu) ++gamesQuit;
    return loop.result;
}

// As the wave loop's own: a life icon flies to the player's place after a new game or a lost life.
void SoakRun::runLivesAnimation()
{
    if (!game_.progress.livesAnimationDue()) return;
    game_.player->startLivesAnim(game_.progress.lives);
    bool arrived = false;
    while (!arrived) {
        arrived = game_.player->updateLivesAnim(seam_);
        ++ticks;
    }
    game_.progress.livesShown = game_.progress.lives;
}

// The bonus counted into the score 100 points at a time, the player not pressing.
void SoakRun::runBonus()
{
    BonusScreen bonus(game_.progress);
    GameCues dings;
    bonus.input(game_.progress, false);
    while (bonus.anyLeft() && fault.empty()) {
        bonus.tick(game_.progress, dings);
        dings.count = 0;
        ++ticks;
        check();
    }
}

// Where every chain is (head place and direction, segment count) and the player's place.
std::string SoakRun::chainsNow() const
{
    std::string text;
    char part[96];
    for (const PedeChain& c : game_.swarm->chains) {
        std::snprintf(part, sizeof part, "chain at (%d, %d) dx %d, %zu segments; ", c.x, c.y, c.dx, c.segments.size());
        text += part;
    }
    std::snprintf(part, sizeof part, "player at (%d, %d)", game_.player->x, game_.player->y);
    return text + part;
}

bool SoakRun::check()
{
    if (game_.progress.score > bestScore) bestScore = game_.progress.score;
    return report(checks_.run(game_));
}

// The first fault found, with where in the run it was; true when there is none.
bool SoakRun::report(const std::vector<std::string>& faults)
{
    if (faults.empty()) return true;
    char where[96];
    std::snprintf(where, sizeof where, "wave %d, game %d, tick %ld: ", game_.progress.wave, gamesStarted, ticks);
    fault = where + faults.front();
    return false;
}
