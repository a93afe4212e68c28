// GameRun: a lost life restarts the wave with the lives animation, the last one ends the
// game, a won wave needs no animation, a new game starts from scratch, and each wave start lets
// in exactly the creatures of its wave.

#include "creatures/Butterfly.h"
#include "creatures/Dragonfly.h"
#include "creatures/Slug.h"
#include "creatures/Spider.h"
#include "creatures/Wasp.h"
#include "gameplay/GameRun.h"
#include "gameplay/Roster.h"
#include "tests/gameplay/GameFixture.h"

namespace {

using StateMachineTest = GameFixture;

TEST_F(StateMachineTest, LostLifeRestartsTheWaveWithTheLivesAnimation)
{
    game.progress.lives = game.progress.livesShown = 3;
    EXPECT_FALSE(game.progress.livesAnimationDue());
    bulletAt(100, 100);
    game.text->addScore(10, 5, 5, 255, true);
    EXPECT_TRUE(GameRun::loseLife(game));
    EXPECT_EQ(game.progress.lives, 2);
    EXPECT_TRUE(game.progress.livesAnimationDue());
    EXPECT_FALSE(game.bullet->inFlight());
    EXPECT_TRUE(game.text->effects.empty());
}

// Every lost life but the last starts the wave again; only the last ends the game.
TEST_F(StateMachineTest, OnlyTheLastLifeLostEndsTheGame)
{
    const struct { int lives; bool goesOn; } cases[] = {{3, true}, {2, true}, {1, false}};
    for (const auto& c : cases) {
        game.progress.lives = game.progress.livesShown = c.lives;
        EXPECT_EQ(GameRun::loseLife(game), c.goesOn) << c.lives << " lives before the loss";
        EXPECT_EQ(game.progress.lives, c.lives - 1);
    }
}

TEST_F(StateMachineTest, NewGameStartsAtWaveOneWithThreeLivesAndTheAnimation)
{
    game.progress.score = 12345, game.progress.lives = 0, game.progress.livesShown = 1, game.progress.wave = 7;
    GameRun::newGame(game);
    EXPECT_EQ(game.progress.score, 0);
    EXPECT_EQ(game.progress.lives, 3);
    EXPECT_EQ(game.progress.wave, 1);
    EXPECT_TRUE(game.progress.livesAnimationDue());
    game.progress.livesShown = game.progress.lives;  // as the first wave leaves it
    ++game.progress.wave;        // a won wave changes the wave, not the lives
    EXPECT_FALSE(game.progress.livesAnimationDue());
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
        game.progress.wave = c.wave;
        GameRun::setUpWave(game, seam);
        EXPECT_EQ(game.roster->spider().active, c.spider) << "wave " << c.wave;
        EXPECT_EQ(game.roster->dragonfly().active, c.dragonfly) << "wave " << c.wave;
        EXPECT_EQ(game.roster->slug().active, c.slug) << "wave " << c.wave;
        EXPECT_EQ(game.roster->butterfly().active, c.butterfly) << "wave " << c.wave;
        EXPECT_EQ(game.roster->wasp().active, c.wasp) << "wave " << c.wave;
    }
}

} // namespace
