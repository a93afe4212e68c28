// Quit signals: SIGTERM, SIGINT and SIGHUP only set the quit flag; with it set, the state machine
// stops dispatching and the menu, wave, bonus and transition loops leave at once, in their
// orderly way (the wave as a quit to the menu does).
#include <csignal>

#include "app/StateMachine.h"
#include "gameplay/BonusScreen.h"
#include "gameplay/GameRun.h"
#include "gameplay/StatusBar.h"
#include "gameplay/TileTransition.h"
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
    EXPECT_EQ(runMainMenu(game, ScoreTable()), Quit);
    StateMachine(game).run();  // returns without waiting for the player
    SUCCEED();
}

TEST_F(QuitLoops, SettingsAndAboutScreensLeave)
{
    runSettingsScreen(*game.text);  // returns without waiting for the player
    runAboutScreens(game);
    SUCCEED();
}

TEST_F(QuitLoops, TheWaveLeavesAsAQuitToTheMenuDoes)
{
    GameRun::setUpWave(game);
    game.progress.livesShown = 0;  // the lives animation is due, and is cut short too
    EXPECT_EQ(runWave(game), Menu);
    EXPECT_TRUE(game.text->effects.empty());
}

TEST_F(QuitLoops, BonusAndTransitionEndEarly)
{
    game.progress.shots = 10;
    game.progress.hits = 10;
    runBonusScreen(*game.text, game.progress);
    BITMAP* picture = create_bitmap(640, 480);
    playTileTransition(picture);
    destroy_bitmap(picture);
    SUCCEED();
}

} // namespace
