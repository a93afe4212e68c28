// GameRun: the game's states, one pass at a time, in the order a game goes through them.
#include "gameplay/GameRun.h"

#include "field/MushroomField.h"
#include "gameplay/GameSoundtrack.h"
#include "gameplay/ProgramLoop.h"
#include "gameplay/Roster.h"
#include "gameplay/StatusBar.h"
#include "gameplay/WaveIntro.h"
#include "pede/PedeSwarm.h"
#include "platform/ScreenSize.h"
#include "player/Player.h"
#include "recording/RecordSeam.h"
#include "savedata/SettingsFile.h"
#include "sprites/Bullet.h"
#include "text/TextFx.h"

GameRun::GameRun(GameObjects& game, RecordSeam& seam, GameSoundtrack* soundtrack)
    : game_(game), seam_(seam), soundtrack_(soundtrack), wave_(game, seam)
{
    const GameProgress& progress = game.progress;
    seam_.checkGame([&progress](std::uint32_t check) { return progress.fold(check); });
}

GameRun::~GameRun()
{
    dropPictures();
}

GameState GameRun::play()
{
    ProgramLoop::run(*this);
    return game_.phase.end;
}

bool GameRun::paced() const
{
    return seam_.paced();
}

bool GameRun::pass()
{
    GamePhase& phase = game_.phase;
    if (phase.kind != GamePhase::Ended && seam_.leaving()) leave();
    switch (phase.kind) {
    case GamePhase::Start:
        newGame(game_);
        enterIntro();
        break;
    case GamePhase::IntroReveal:
        revealPass(&GameRun::enterIntroHold);
        break;
    case GamePhase::IntroRelease:
    case GamePhase::IntroWait:
        introPass();
        break;
    case GamePhase::WaveReveal:
        revealPass(&GameRun::enterLives);
        break;
    case GamePhase::Lives:
        livesPass();
        break;
    case GamePhase::Wave:
        wavePass();
        break;
    case GamePhase::Pause:
        pausePass();
        break;
    case GamePhase::ResumeWait:
        resumePass();
        break;
    case GamePhase::FadeBack:
        fadeBackPass();
        break;
    case GamePhase::Bonus:
        bonusPass();
        break;
    case GamePhase::Ended:
        break;
    }
    if (soundtrack_) soundtrack_->hear(game_);
    return phase.kind != GamePhase::Ended;
}

void GameRun::newGame(GameObjects& game)
{
    game.progress.reset();
    game.bullet->clear();  // a bullet of the last game does not fly on into this one
}

void GameRun::setUpWave(GameObjects& game, RecordSeam& seam)
{
    const int wave = game.progress.wave;
    game.field->startWave(wave, game.random, seam.seed(game.field->wantedSeed()));
    game.swarm->startWave(wave);
    for (Creature* creature : game.roster->inOrder(Roster::SetUpOrder)) creature->startWave(wave, game.random);
    game.player->startWave();
    game.progress.greenZoneBonus = true;
    game.progress.headsOnlyBonus = true;
}

bool GameRun::loseLife(GameObjects& game)
{
    game.bullet->clear();
    game.text->clear();
    --game.progress.lives;
    return game.progress.lives > 0;
}

// The wave's title is revealed, then held until fire and Escape are let go and one is pressed, or
// for five seconds.
void GameRun::enterIntro()
{
    game_.phase.transition = TileTransition();
    seam_.beginLoop(RecordSeam::Transition);
    seam_.freshTicks();
    game_.phase.kind = GamePhase::IntroReveal;
}

void GameRun::revealPass(void (GameRun::*next)())
{
    TileTransition& transition = game_.phase.transition;
    for (int n = seam_.passTicks(); n > 0; --n) transition.tick();
    if (transition.done()) (this->*next)();
}

void GameRun::enterIntroHold()
{
    seam_.beginLoop(RecordSeam::Intro);
    game_.phase.kind = GamePhase::IntroRelease;
}

bool GameRun::introKeyDown()
{
    return seam_.leftButton() || seam_.keyDown(KEY_SPACE) || seam_.keyDown(KEY_ESC);
}

void GameRun::introPass()
{
    GamePhase& phase = game_.phase;
    if (phase.kind == GamePhase::IntroRelease) {
        if (introKeyDown()) {
            seam_.passTicks();
            return;
        }
        seam_.freshTicks();
        phase.waited = 0;
        phase.kind = GamePhase::IntroWait;
        return;
    }
    if (!introKeyDown() && phase.waited <= 4999) {
        phase.waited += seam_.passTicks();
        return;
    }
    setUpWave(game_, seam_);
    enterWave();
}

// The wave's first picture is revealed, a life flies in when one was lost, and the wave is played.
void GameRun::enterWave()
{
    wave_.begin();
    seam_.forgetFocusLoss();  // only a loss from now on pauses this wave
    game_.phase.transition = TileTransition();
    seam_.beginLoop(RecordSeam::Transition);
    seam_.freshTicks();
    game_.phase.kind = GamePhase::WaveReveal;
}

void GameRun::enterLives()
{
    GameProgress& progress = game_.progress;
    if (!progress.livesAnimationDue()) {
        enterWavePlay();
        return;
    }
    seam_.beginLoop(RecordSeam::Lives);
    game_.player->startLivesAnim(progress.lives);
    game_.phase.kind = GamePhase::Lives;
}

void GameRun::livesPass()
{
    bool arrived = false;
    for (int n = seam_.passTicks(); n > 0; --n) arrived = game_.player->updateLivesAnim(seam_) || arrived;
    if (!arrived) return;
    game_.progress.livesShown = game_.progress.lives;
    enterWavePlay();
}

void GameRun::enterWavePlay()
{
    seam_.beginLoop(RecordSeam::Wave);
    game_.phase.resumed = false;
    game_.phase.kind = GamePhase::Wave;
}

void GameRun::wavePass()
{
    GamePhase& phase = game_.phase;
    // The window losing the focus pauses the wave as Escape does: the player is elsewhere. Right
    // after the pause the wave goes on without looking again.
    if (!phase.resumed && seam_.escapeDown(seam_.focusLost())) {
        seam_.releasePointer();  // the pointer is free in the pause
        enterPause();
        return;
    }
    phase.resumed = false;
    // The picture's edge is the shooter's edge while the wave is played.
    seam_.holdPointer();
    for (int n = seam_.passTicks(); n > 0; --n) wave_.tick();
    if (game_.wave.result != Playing) leaveWave();
}

// The wave is left as it ended: won (the bonuses), lost (a life), or quit to the menu.
void GameRun::leaveWave()
{
    GameState& result = game_.wave.result;
    if (result == Playing) result = Menu;  // left as a quit to the menu does
    seam_.releasePointer();
    wave_.end();
    if (result == WaveWon) {
        seam_.beginLoop(RecordSeam::Bonus);
        game_.phase.bonus = BonusScreen(game_.progress);
        seam_.freshTicks();
        game_.phase.kind = GamePhase::Bonus;
    } else if (result == PlayerKilled) {
        if (loseLife(game_))
            enterIntro();
        else
            end(GameOver);
    } else {
        end(Menu);
    }
}

// Effects held and the main music cross-fading into the pause music; fire resumes, a fresh Escape
// quits to the menu.
void GameRun::enterPause()
{
    GamePhase& phase = game_.phase;
    seam_.beginLoop(RecordSeam::Pause);
    seam_.freshTicks();
    phase.pause = PauseScreen(seam_.keyDown(KEY_ESC), seam_.musicVolume(currentSettings().musicVolume));
    phase.pauseResult = Paused;
    phase.kind = GamePhase::Pause;
}

void GameRun::pausePass()
{
    GamePhase& phase = game_.phase;
    phase.pauseResult = phase.pause.input(seam_.fireDown(), seam_.keyDown(KEY_ESC));
    for (int n = seam_.passTicks(); n > 0; --n) phase.pause.fadeInTick();
    if (phase.pauseResult == Paused) return;
    // The ticks of the wait for Escape to be let go are the fade-back's first.
    seam_.beginLoop(RecordSeam::Resume);
    phase.waited = 0;
    phase.kind = GamePhase::ResumeWait;
}

void GameRun::resumePass()
{
    GamePhase& phase = game_.phase;
    if (seam_.keyDown(KEY_ESC)) {
        phase.waited += seam_.passTicks();
        return;
    }
    if (phase.pauseResult == Playing && phase.pause.level() > 0)
        phase.kind = GamePhase::FadeBack;
    else
        endPause();
}

void GameRun::fadeBackPass()
{
    GamePhase& phase = game_.phase;
    bool fading = true;
    for (int n = seam_.passTicks() + phase.waited; n > 0 && fading; --n) fading = phase.pause.fadeBackTick();
    phase.waited = 0;
    if (!fading) endPause();
}

void GameRun::endPause()
{
    GamePhase& phase = game_.phase;
    seam_.placePointer(game_.player->x, game_.player->y);
    if (phase.pauseResult != Playing) {
        game_.wave.result = Menu;
        leaveWave();
        return;
    }
    seam_.forgetFocusLoss();  // what happened to the focus while paused is over
    seam_.beginLoop(RecordSeam::Wave);  // the wave goes on as a loop of its own
    phase.resumed = true;
    phase.kind = GamePhase::Wave;
}

void GameRun::bonusPass()
{
    GamePhase& phase = game_.phase;
    for (int n = seam_.passTicks(); n > 0; --n) phase.bonus.tick(game_.progress, game_.cues);
    phase.bonus.input(game_.progress, seam_.fireDown() || seam_.keyDown(KEY_ESC));
    if (phase.bonus.running) return;
    ++game_.progress.wave;
    enterIntro();
}

// The program quits, or the seam left the game: a wave is left as a quit to the menu leaves it.
void GameRun::leave()
{
    const GamePhase::Kind kind = game_.phase.kind;
    if (kind >= GamePhase::WaveReveal && kind <= GamePhase::FadeBack) {
        game_.wave.result = Menu;
        seam_.releasePointer();
        wave_.end();
    }
    end(Menu);
}

void GameRun::end(GameState how)
{
    game_.phase.end = how;
    game_.phase.kind = GamePhase::Ended;
}

void GameRun::draw(BITMAP* frame)
{
    const GamePhase::Kind kind = game_.phase.kind;
    if (kind != drawn_) makePictures(frame);
    drawn_ = kind;
    drawPhase(frame);
}

namespace {

// The states that show one picture: the intro's, the reveal's, the pause's (0: none).
int pictureOf(GamePhase::Kind kind)
{
    if (kind >= GamePhase::IntroReveal && kind <= GamePhase::IntroWait) return 1;
    if (kind == GamePhase::WaveReveal) return 2;
    if (kind >= GamePhase::Pause && kind <= GamePhase::FadeBack) return 3;
    return 0;
}

} // namespace

// A state's picture is made when it is first drawn: the intro's and the reveal's from the game,
// the pause's from the wave's last frame.
void GameRun::makePictures(BITMAP* frame)
{
    const int picture = pictureOf(game_.phase.kind);
    if (picture == pictureOf(drawn_)) return;
    if (picture == 1) {
        if (intro_) destroy_bitmap(intro_);
        intro_ = makeIntroPicture(*game_.text, game_.progress.wave);
    } else if (picture == 2) {
        if (!reveal_) reveal_ = create_bitmap(screenW(), screenH());
        WaveLoop::drawGround(reveal_, game_);
        StatusBar::draw(reveal_, *game_.player, game_.progress);
        game_.player->drawLivesAnim(reveal_);
    } else if (picture == 3) {
        if (paused_) destroy_bitmap(paused_);
        paused_ = PauseScreen::makePicture(frame, *game_.text);
    }
}

void GameRun::drawPhase(BITMAP* frame)
{
    const GamePhase& phase = game_.phase;
    switch (phase.kind) {
    case GamePhase::IntroReveal:
        if (intro_) phase.transition.draw(intro_, frame);
        break;
    case GamePhase::IntroRelease:
    case GamePhase::IntroWait:
        if (intro_) blit(intro_, frame, 0, 0, 0, 0, intro_->w, intro_->h);
        break;
    case GamePhase::WaveReveal:
        if (reveal_) phase.transition.draw(reveal_, frame);
        break;
    case GamePhase::Lives:
        WaveLoop::drawGround(frame, game_);
        StatusBar::draw(frame, *game_.player, game_.progress);
        game_.player->drawLivesAnim(frame);
        break;
    case GamePhase::Wave:
        wave_.drawFrame(frame);
        break;
    case GamePhase::Pause:
    case GamePhase::ResumeWait:
    case GamePhase::FadeBack:
        if (paused_) blit(paused_, frame, 0, 0, 0, 0, paused_->w, paused_->h);
        break;
    case GamePhase::Bonus:
        phase.bonus.draw(frame, *game_.text, game_.progress);
        break;
    case GamePhase::Start:
    case GamePhase::Ended:
        break;
    }
}

void GameRun::dropPictures()
{
    for (BITMAP** picture : {&intro_, &reveal_, &paused_}) {
        if (*picture) destroy_bitmap(*picture);
        *picture = nullptr;
    }
}
