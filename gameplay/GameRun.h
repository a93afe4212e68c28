// GameRun: one game through its own states, one pass at a time: the wave's intro and its reveal,
// the lives animation, the wave, the pause, the bonuses after a won wave, a lost life, the end.
// Where the game stands is the game's own value (GameObjects::phase, ::seamPlace), so a game put
// back from a snapshot goes on from there; the run keeps only the pictures it draws with. A played
// game, a recorded one and a replayed one run alike, through their seam.
#pragma once

#include <allegro.h>

#include "gameplay/GameObjects.h"
#include "gameplay/GameState.h"
#include "gameplay/LoopState.h"
#include "gameplay/WaveLoop.h"

class GameSoundtrack;
class RecordSeam;

class GameRun : public LoopState {
public:
    // Runs game through seam (neither owned; the seam stands on the game's own place, and from now
    // on folds the game's score, lives and wave into every loop's check, also when it stops after
    // the run); soundtrack, when given, plays what it asks for.
    GameRun(GameObjects& game, RecordSeam& seam, GameSoundtrack* soundtrack = nullptr);
    ~GameRun() override;
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // From where the game stands (a new game at first) to its end (ProgramLoop::run): GameOver,
    // or Menu (quit from the pause, or the seam left the game).
    GameState play();
    // One pass of the game's current state; false once the game has ended.
    bool pass() override;
    // The picture of where the game stands, over what frame shows (a reveal grows over it).
    void draw(BITMAP* frame) override;
    // As the seam: a game played or replayed on screen is paced, one run ahead headless is not.
    bool paced() const override;
    // How the game ended (Playing while it goes on).
    GameState end() const { return game_.phase.kind == GamePhase::Ended ? game_.phase.end : Playing; }

    // A new game: 3 lives, score 0, wave 1, no bullet left from the last game.
    static void newGame(GameObjects& game);
    // Every object set up for the wave (a new wave, or the same one again after a lost life); the
    // field's seed passes through seam.
    static void setUpWave(GameObjects& game, RecordSeam& seam);
    // A life lost: the bullet and the texts cleared; true while lives are left.
    static bool loseLife(GameObjects& game);

private:
    void introPass();
    void revealPass(void (GameRun::*next)());
    void livesPass();
    void wavePass();
    void pausePass();
    void resumePass();
    void fadeBackPass();
    void bonusPass();

    void enterIntro();
    void enterIntroHold();
    void enterWave();
    void enterLives();
    void enterWavePlay();
    void enterPause();
    void endPause();
    void leaveWave();
    void leave();
    void end(GameState how);
    bool introKeyDown();

    void drawPhase(BITMAP* frame);
    void makePictures(BITMAP* frame);
    void dropPictures();

    GameObjects& game_;
    RecordSeam& seam_;
    GameSoundtrack* soundtrack_;
    WaveLoop wave_;
    // Pictures drawn from the game's state when their state is first drawn; never part of it.
    BITMAP* intro_ = nullptr;
    BITMAP* reveal_ = nullptr;
    BITMAP* paused_ = nullptr;
    GamePhase::Kind drawn_ = GamePhase::Start;
};
