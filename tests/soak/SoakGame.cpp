// SoakGame: a game's own states (GameRun) with a script at the seam: each pass gets 0 to 12 ticks
// and the hand's input, chosen by the loop that asks.
#include "tests/soak/SoakGame.h"

#include <allegro.h>

#include "app/RecordedGame.h"
#include "field/MushroomField.h"
#include "gameplay/GameRun.h"
#include "gameplay/GameState.h"
#include "platform/HeldControls.h"
#include "platform/QuitSignal.h"
#include "recording/GameRecorder.h"
#include "recording/RecordingSeam.h"

SoakGame::SoakGame(GameObjects& game, unsigned seed, SoakHand::Input input)
    : game_(game), hand_(seed), rng_(seed ^ 0x5eed)
{
    hand_.input = input;
}

SoakGame::~SoakGame()
{
    key[KEY_ESC] = key[KEY_SPACE] = 0;
    for (int k : {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_ENTER}) key[k] = 0;
    HeldControls::setPad(PadState());
    mouse_b = 0;
}

std::vector<unsigned char> SoakGame::play(long quitAfter)
{
    quitAfter_ = quitAfter;
    quitting_ = false;
    GameRecorder recorder(gameStart(game_));
    game_.phase = GamePhase();
    RecordingSeam seam(game_.seamPlace, recorder);
    seam.script([this] { return pass(); });
    seam_ = &seam;
    {
        GameRun run(game_, seam);
        GamePhase::Kind last = game_.phase.kind;
        int lives = game_.progress.lives;
        for (bool goesOn = true; goesOn;) {
            goesOn = run.pass();
            const GamePhase::Kind kind = game_.phase.kind;
            // Every wave's field grows from a seed of the soak's own, as a clock's would differ.
            if (kind != last && kind == GamePhase::IntroReveal) game_.field->testSeed = unsigned(rng_());
            if (kind != last && kind == GamePhase::Bonus) ++wavesWon;
            if (game_.progress.lives < lives) ++deaths;
            lives = game_.progress.lives;
            last = kind;
        }
        seam.stop();
    }
    seam_ = nullptr;
    end = game_.phase.end;
    score = game_.progress.score;
    wave = game_.progress.wave;
    ticks = recorder.ticks();
    return recorder.finish(score, wave, end == GameOver ? GameRecorder::Over : GameRecorder::Quit);
}

// Holds the press down from the given pass of the loop on (or lets it go again after one pass).
void SoakGame::pressAfter(int passes, bool& pressed, bool release)
{
    pressed = loopPasses_ >= passes && !(release && loopPasses_ > passes + 3);
}

int SoakGame::pass()
{
    int loop = seam_->loop();
    if (loop != lastLoop_) {
        lastLoop_ = loop;
        loopPasses_ = 0;
        waitPasses_ = 20 + int(rng_() % 400);
        if (loop == RecordSeam::Pause) ++pauses;
    }
    ++loopPasses_;
    int n = rng_() % 50 == 0 ? 0 : 1 + int(rng_() % 12);
    bool fire = false;
    if (loop != RecordSeam::Wave) hand_.letGo();  // keys or a pad steer and fire in a wave only
    switch (loop) {
    case RecordSeam::Wave:
        waveInput(n);
        return n;
    case RecordSeam::Pause:
        pauseInput();
        return n;
    case RecordSeam::Resume:
        key[KEY_ESC] = 0;  // the pause is over: Escape is let go
        mouse_b = 0;
        return n;
    case RecordSeam::Intro:
        // Lets go of everything; half the time waits out the five seconds, else fires a while later.
        key[KEY_ESC] = key[KEY_SPACE] = 0;
        pressAfter(waitPasses_ % 2 ? waitPasses_ : 1 << 30, fire, false);
        mouse_b = fire ? 1 : 0;
        return n;
    case RecordSeam::Bonus:
        // A press while the bonus counts adds the rest; the next one leaves.
        key[KEY_ESC] = 0;
        pressAfter(waitPasses_, fire, true);
        if (!fire) pressAfter(waitPasses_ + 200, fire, false);
        key[KEY_SPACE] = fire ? 1 : 0;
        mouse_b = 0;
        return n;
    default:
        return n;
    }
}

// The hand plays; now and then Escape opens the pause screen, and after `quitAfter` ticks it quits.
void SoakGame::waveInput(int n)
{
    for (int i = 0; i < n; ++i) hand_.tick(game_);
    if (loopPasses_ == 1 && rng_() % 8 == 0) hand_.newAttempt();
    bool pause = rng_() % 1500 == 0 || (seam_->ticks() > quitAfter_ && !quitting_);
    if (seam_->ticks() > quitAfter_) quitting_ = true;
    key[KEY_ESC] = pause ? 1 : 0;
    key[KEY_SPACE] = 0;
    // The hand reaching for Escape lets go of fire: the pause waits for its next press while the
    // music fades over, and fades back after it.
    if (pause) mouse_b = 0;
}

// Escape is let go after a few passes; then fire resumes, or (when quitting) a fresh Escape quits.
void SoakGame::pauseInput()
{
    mouse_b = 0;
    key[KEY_SPACE] = 0;
    bool press = false;
    pressAfter(waitPasses_ % 60 + 5, press, true);
    key[KEY_ESC] = loopPasses_ < 4 || (quitting_ && press) ? 1 : 0;
    if (!quitting_) mouse_b = press ? 1 : 0;
}
