// State machine: a lost life restarts the wave with the lives animation, the last one ends the
// game, a won wave needs no animation, a new game starts from scratch, and each wave start lets
// in exactly the creatures of its wave.
#include "shell/StateMachine.h"

#include "creatures/Butterfly.h"
#include "creatures/Dragonfly.h"
#include "creatures/Slug.h"
#include "creatures/Spider.h"
#include "creatures/Wasp.h"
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

// Spider from wave 2, dragonfly 3, slug 5, butterfly 7, wasp 9; a wave start below a creature's
// first wave switches it off even when the last wave had it flying (a new game after wave 9).
TEST_F(StateMachineTest, EachWaveStartLetsInExactlyTheCreaturesOfItsWave)
{
    const struct {
        int wave;
        bool spider, dragonfly, slug, butterfly, wasp;
    } cases[] = {{9, 1, 1, 1, 1, 1}, {8, 1, 1, 1, 1, 0}, {7, 1, 1, 1, 1, 0}, {6, 1, 1, 1, 0, 0},
                 {5, 1, 1, 1, 0, 0}, {4, 1, 1, 0, 0, 0}, {3, 1, 1, 0, 0, 0}, {2, 1, 0, 0, 0, 0},
                 {1, 0, 0, 0, 0, 0}, {9, 1, 1, 1, 1, 1}, {1, 0, 0, 0, 0, 0}, {12, 1, 1, 1, 1, 1}};
    for (const auto& c : cases) {
        WaveNumber = c.wave;
        setUpWave(game);
        EXPECT_EQ(game.spider->active, c.spider) << "wave " << c.wave;
        EXPECT_EQ(game.dragonfly->active, c.dragonfly) << "wave " << c.wave;
        EXPECT_EQ(game.slug->active, c.slug) << "wave " << c.wave;
        EXPECT_EQ(game.butterfly->active, c.butterfly) << "wave " << c.wave;
        EXPECT_EQ(game.wasp->active, c.wasp) << "wave " << c.wave;
    }
}

} // namespace
