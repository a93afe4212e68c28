// Quit signals: SIGTERM, SIGINT and SIGHUP only set the quit flag; with it set, the state machine
// stops dispatching and the menu, wave, bonus and transition loops leave at once, in their
// orderly way (the wave as a quit to the menu does).
#include <csignal>

#include "app/StateMachine.h"
#include "gameplay/GameRun.h"
#include "gameplay/ProgramLoop.h"
#include "gameplay/StatusBar.h"
#include "platform/BackBuffer.h"
#include "platform/QuitSignal.h"
#include "screens/AboutScreens.h"
#include "screens/MainMenu.h"
#include "screens/SettingsScreen.h"
#include "tests/gameplay/GameFixture.h"

namespace {

TEST(QuitSignal, EachSignalOnlySetsTheFlag)
{
    installQuitSignal();
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        clearQuitRequest();
        EXPECT_FALSE(quitRequested());
        std::raise(sig);  // the test program lives on: the game's handler does not end it
        EXPECT_TRUE(quitRequested()) << "signal " << sig;
    }
    clearQuitRequest();
}

// A signal that arrives while the library starts up waits, and reaches the game's own handler.
TEST(QuitSignal, ASignalDuringLibraryStartUpWaitsForTheGamesHandler)
{
    clearQuitRequest();
    holdQuitSignals();
    std::raise(SIGTERM);
    EXPECT_FALSE(quitRequested());
    installQuitSignal();
    EXPECT_TRUE(quitRequested());
    clearQuitRequest();
}

class QuitLoops : public GameFixture {
protected:
    QuitLoops()
    {
        createBackBuffer();
        StatusBar::load();
        requestQuit();
    }
    ~QuitLoops() override
    {
        clearQuitRequest();
        StatusBar::free();
        destroyBackBuffer();
    }
};

TEST_F(QuitLoops, MenuQuitsAndTheStateMachineStops)
{
    MainMenu menu(game);
    ProgramLoop::run(menu);
    EXPECT_EQ(menu.result(), Quit);
    StateMachine(game).run();  // returns without waiting for the player
    SUCCEED();
}

TEST_F(QuitLoops, SettingsAndAboutScreensLeave)
{
    SettingsScreen settings(game.text.get());
    ProgramLoop::run(settings);  // returns without waiting for the player
    AboutScreens about(game);
    ProgramLoop::run(about);
    SUCCEED();
}

// Whatever state a game is in, a quit ends it at its next pass as a quit to the menu does: a wave
// (and its pause) left with its clean-up, the texts cleared.
TEST_F(QuitLoops, AGameEndsAtItsNextPassInEveryState)
{
    for (GamePhase::Kind kind : {GamePhase::Start, GamePhase::IntroReveal, GamePhase::IntroWait, GamePhase::WaveReveal,
                                 GamePhase::Lives, GamePhase::Wave, GamePhase::Pause, GamePhase::FadeBack,
                                 GamePhase::Bonus}) {
        LiveSeam seam;
        GameRun::setUpWave(game, seam);
        game.text->addScore(10, 5, 5, 255, true);
        game.phase = GamePhase();
        game.phase.kind = kind;
        GameRun run(game, seam);
        EXPECT_FALSE(run.pass()) << kind;
        EXPECT_EQ(game.phase.kind, GamePhase::Ended) << kind;
        EXPECT_EQ(game.phase.end, Menu) << kind;
        const bool inWave = kind >= GamePhase::WaveReveal && kind <= GamePhase::FadeBack;
        EXPECT_EQ(game.text->effects.empty(), inWave) << kind;
        game.text->clear();
    }
    LiveSeam seam;
    game.phase = GamePhase();
    EXPECT_EQ(GameRun(game, seam).play(), Menu);  // a new game, ended before its first pass
}

} // namespace
