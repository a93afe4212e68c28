// State machine: a lost life restarts the wave with the lives animation, the last one ends the
// game, a won wave needs no animation, and a new game starts from scratch.
#include "shell/StateMachine.h"
#include "tests/shell/GameFixture.h"

namespace {

using StateMachineTest = GameFixture;

TEST_F(StateMachineTest, LostLifeRestartsTheWaveWithTheLivesAnimation)
{
    Lives = LivesShown = 3;
    EXPECT_FALSE(livesAnimationDue());
    bulletAt(100, 100);
    game.text->addScore(10, 5, 5, 255, true);
    EXPECT_EQ(runState(PlayerKilled, game), StartWave);
    EXPECT_EQ(Lives, 2);
    EXPECT_TRUE(livesAnimationDue());
    EXPECT_FALSE(game.bullets->inFlight());
    EXPECT_TRUE(game.text->effects.empty());
}

TEST_F(StateMachineTest, LastLifeLostEndsTheGame)
{
    Lives = LivesShown = 1;
    EXPECT_EQ(runState(PlayerKilled, game), GameOver);
    EXPECT_EQ(Lives, 0);
}

TEST_F(StateMachineTest, NewGameStartsAtWaveOneWithThreeLivesAndTheAnimation)
{
    Score = 12345, Lives = 0, LivesShown = 1, WaveNumber = 7;
    EXPECT_EQ(runState(NewGame, game), StartWave);
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(Lives, 3);
    EXPECT_EQ(WaveNumber, 1);
    EXPECT_TRUE(livesAnimationDue());
    LivesShown = Lives;  // as the first wave leaves it
    ++WaveNumber;        // a won wave changes the wave, not the lives
    EXPECT_FALSE(livesAnimationDue());
}

} // namespace
