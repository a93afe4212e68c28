// WaveLoop: the tick step, scoring, slow motion, drawing and the frame loop of a wave.
#include "shell/WaveLoop.h"

#include "creatures/Butterfly.h"
#include "creatures/Dragonfly.h"
#include "creatures/Slug.h"
#include "creatures/Spider.h"
#include "creatures/Wasp.h"
#include "field/FieldCell.h"
#include "field/MushroomField.h"
#include "pede/PedeSwarm.h"
#include "player/BulletList.h"
#include "player/KaboomList.h"
#include "player/Player.h"
#include "screens/PauseScreen.h"
#include "shell/FocusLoss.h"
#include "shell/PointerHold.h"
#include "shell/FramePacer.h"
#include "shell/GameSounds.h"
#include "shell/QuitSignal.h"
#include "shell/RecordSeam.h"
#include "shell/RecordingCodec.h"
#include "shell/StatusBar.h"
#include "shell/TickClock.h"
#include "shell/TileTransition.h"
#include "text/TextFx.h"

namespace {

// Black, the grass and the field: the ground every wave picture starts from. The black only
// shows where the grass picture does not reach, so a grass picture that covers the whole
// bitmap saves clearing it on every frame.
void drawGround(BITMAP* bmp, GameObjects& game)
{
    if (GrassPicture->w < bmp->w || GrassPicture->h < bmp->h) clear_to_color(bmp, 0);
    blit(GrassPicture, bmp, 0, 0, 0, 0, GrassPicture->w, GrassPicture->h);
    game.field->draw(bmp);
}

// Every cell of the field folded into one number, for a recorded game's check.
std::uint32_t fieldCheck(const MushroomField& field)
{
    std::uint32_t c = RecordingCodec::FoldStart;
    for (const FieldCell& cell : field.cells)
        c = RecordingCodec::fold(c, static_cast<std::uint32_t>(cell.kind << 24 ^ cell.image << 20 ^ cell.x << 10 ^ cell.y));
    return c;
}

} // namespace

WaveLoop::WaveLoop(GameObjects& game) : game_(game) {}

void WaveLoop::begin()
{
    game_.kabooms->clear();
    TickCounter = 0;
    ShotCount = 0;
    HitCount = 0;
    FMUSIC_SetMasterSpeed(MainMusic, 1.0f);
    FMUSIC_SetMasterVolume(MainMusic, MusicVolume);
    if (!FMUSIC_IsPlaying(MainMusic)) FMUSIC_PlaySong(MainMusic);
}

void WaveLoop::tick()
{
    RecordSeam::tickBegins();
    step();
    const Player& player = *game_.player;
    RecordSeam::tickEnds(static_cast<std::uint32_t>(Score) * 31u + static_cast<std::uint32_t>(player.x << 16 | player.y));
}

void WaveLoop::step()
{
    if (slowTimer > 0) --slowTimer;
    if (--creatureCountdown == 0) creatureStep();
    game_.text->update();
    game_.field->update();
    game_.kabooms->update();
    game_.bullets->update();
    if (game_.player->update(*game_.field)) result = PlayerKilled;
    if (result == PlayerKilled) return;
    if (scoreCentipedes()) return;
    scoreSlug();
    scoreCreatures();
    touchPlayer();
    shootField();
    fire();
}

void WaveLoop::creatureStep()
{
    bool enteredGreenZone = game_.swarm->update(*game_.field);
    GreenZoneBonus = GreenZoneBonus && !enteredGreenZone;
    game_.spider->update(*game_.field);
    game_.slug->update();
    game_.dragonfly->update(*game_.field);
    game_.wasp->update(game_.player->x, game_.player->y);
    game_.butterfly->update(*game_.field);
    creatureCountdown = slowLevel;
    rampSlowMotion();
}

void WaveLoop::startSlowMotion()
{
    slowTimer = 10000;
    slowLevel = 1;
}

void WaveLoop::rampSlowMotion()
{
    bool slowingDown = slowTimer > 0 && slowLevel <= 5;
    bool speedingUp = slowTimer == 0 && slowLevel >= 2;
    if (!slowingDown && !speedingUp) return;
    if (--rampCountdown != 0) return;
    rampCountdown = 50;
    changeSpeed(slowingDown ? 1 : -1);
}

// One level slower (+1) or faster (-1); the music follows in steps of 0.1.
void WaveLoop::changeSpeed(int levelChange)
{
    musicSpeed = static_cast<float>(musicSpeed - 0.1 * levelChange);
    slowLevel += levelChange;
    FMUSIC_SetMasterSpeed(MainMusic, musicSpeed);
    if (levelChange > 0)
        game_.wasp->useSlowBuzz();
    else
        game_.wasp->useNormalBuzz();
}

void WaveLoop::scoreKill(int points, int x, int y, int kaboomOffset)
{
    Score += points;
    game_.text->addScore(points, x, y, 255, true);
    game_.kabooms->add(x + kaboomOffset, y + kaboomOffset);
}

// Shot and explosion kills of the centipedes; true when the last chain is gone (the tick ends).
bool WaveLoop::scoreCentipedes()
{
    PedeSwarm& swarm = *game_.swarm;
    int p = swarm.shotPoints(*game_.bullets, *game_.field);
    if (p != 0) {
        ++HitCount;
        playEffect(BulletHitSample, BulletHitChannel);
        scoreKill(p, swarm.killX, swarm.killY, -4);
        HeadsOnlyBonus = HeadsOnlyBonus && p == PedeSwarm::HeadPoints;
        if (swarm.isEmpty()) {
            result = WaveWon;
            return true;
        }
    }
    while (int q = swarm.explosionPoints(*game_.field)) {
        scoreKill(2 * q, swarm.killX, swarm.killY, -4);
        HeadsOnlyBonus = false;
    }
    // Checked on every tick: once the last chain is gone nothing more is shot or fired.
    if (!swarm.isEmpty()) return false;
    result = WaveWon;
    return true;
}

// A creature kill: a hit for the accuracy figure, the hit sound, the points, text and explosion.
void WaveLoop::scoreCreature(int points, int x, int y, int kaboomOffset)
{
    ++HitCount;
    playEffect(BulletHitSample, BulletHitChannel);
    scoreKill(points, x, y, kaboomOffset);
}

// The slug, shot or caught by an explosion: 500 points and ten seconds of slow motion.
void WaveLoop::scoreSlug()
{
    Slug& slug = *game_.slug;
    if (!slug.shotHit(*game_.bullets) && !slug.explosionHit(*game_.field)) return;
    scoreCreature(500, slug.x, slug.y, 4);
    startSlowMotion();
}

namespace {

// Points of a creature's kill tests: the shot first (it may use up the bullet or move the
// creature), then twice the explosion's; the order of the two calls is fixed on purpose.
template <class Creature>
int killPoints(Creature& creature, BulletList& bullets, MushroomField& field)
{
    int p = creature.shotPoints(bullets);
    return p + 2 * creature.explosionPoints(field);
}

} // namespace

// Spider, butterfly, wasp and dragonfly: a shot scores its points, an explosion twice them.
void WaveLoop::scoreCreatures()
{
    BulletList& bullets = *game_.bullets;
    MushroomField& field = *game_.field;
    Spider& spider = *game_.spider;
    int p = killPoints(spider, bullets, field);
    if (p > 0) {
        scoreCreature(p, spider.x, spider.y, 4);
        spider.respawn();
    }
    Butterfly& butterfly = *game_.butterfly;
    p = killPoints(butterfly, bullets, field);
    if (p != 0) scoreCreature(p, butterfly.killX, butterfly.killY, -4);
    Wasp& wasp = *game_.wasp;
    p = killPoints(wasp, bullets, field);
    if (p != 0) scoreCreature(p, wasp.killX, wasp.killY, 12);
    Dragonfly& dragonfly = *game_.dragonfly;
    p = killPoints(dragonfly, bullets, field);
    if (p != 0) scoreCreature(p, dragonfly.killX, dragonfly.killY, -4);
}

void WaveLoop::touchPlayer()
{
    // Every creature is asked, also after one has answered true.
    Player& player = *game_.player;
    bool touched = game_.swarm->touchesPlayer(player);
    touched = game_.spider->touchesPlayer(player) || touched;
    touched = game_.wasp->touchesPlayer(player) || touched;
    touched = game_.butterfly->touchesPlayer(player) || touched;
    touched = game_.dragonfly->touchesPlayer(player) || touched;
    if (touched) playEffect(PlayerExplodeSample, PlayerExplodeChannel);
}

void WaveLoop::shootField()
{
    if (!game_.bullets->inFlight()) return;
    int r = game_.field->shotResult(*game_.bullets);
    if (r == 1 || r == 2) HitCount += 4;
    if (r == 1) {
        playEffect(MushroomExplodeSample, MushroomExplodeChannel);
        Score += 1;
    } else if (r == 2) {
        playEffect(PoisonExplodeSample, PoisonExplodeChannel);
        Score += 5;
    }
}

void WaveLoop::fire()
{
    if (game_.bullets->inFlight() || !game_.player->fireRequested()) return;
    playEffect(FireSample, FireChannel);
    ++ShotCount;
    game_.bullets->fire(game_.player->x + 10, game_.player->y);
}

void WaveLoop::drawFrame(BITMAP* bmp)
{
    drawGround(bmp, game_);
    game_.swarm->draw(bmp);
    game_.spider->draw(bmp);
    game_.slug->draw(bmp);
    game_.dragonfly->draw(bmp);
    game_.wasp->draw(bmp);
    game_.butterfly->draw(bmp);
    game_.bullets->draw(bmp);
    game_.kabooms->draw(bmp);
    game_.text->draw(bmp);
    if (result != PlayerKilled) game_.player->draw(bmp);
    drawStatusBar(bmp, *game_.player);
}

void WaveLoop::end()
{
    RecordSeam::check(fieldCheck(*game_.field));
    RecordSeam::check(static_cast<std::uint32_t>(game_.swarm->chains.size()));
    game_.wasp->stopBuzz();
    game_.wasp->useNormalBuzz();  // the slow motion ends with the wave, its buzz too
    FMUSIC_SetMasterSpeed(MainMusic, 1.0f);
    game_.text->clear();
}

namespace {

// The wave's first picture, revealed by the tile transition.
void revealWave(GameObjects& game)
{
    BITMAP* picture = create_bitmap(screenW(), screenH());
    drawGround(picture, game);
    drawStatusBar(picture, *game.player);
    game.player->drawLivesAnim(picture);
    playTileTransition(picture);
    destroy_bitmap(picture);
}

// After a new game or a lost life, a life icon flies from the status bar to the player's place.
void runLivesAnimation(GameObjects& game)
{
    if (!livesAnimationDue()) return;
    RecordSeam::beginLoop(RecordSeam::Lives);
    game.player->startLivesAnim(Lives);
    bool arrived = false;
    while (!arrived && !quitRequested()) {
        sleepUntilPollOrFrame();
        for (int n = takeTicks(); n > 0; --n) arrived = game.player->updateLivesAnim() || arrived;
        if (!frameDue() && !arrived) continue;
        drawGround(BackBuffer, game);
        drawStatusBar(BackBuffer, *game.player);
        game.player->drawLivesAnim(BackBuffer);
        presentFrame();
    }
    LivesShown = Lives;
}

} // namespace

bool livesAnimationDue()
{
    return LivesShown != Lives;
}

GameState runWave(GameObjects& game)
{
    WaveLoop loop(game);
    loop.begin();
    FocusLoss::clear();  // only a loss from now on pauses this wave
    revealWave(game);
    runLivesAnimation(game);
    RecordSeam::beginLoop(RecordSeam::Wave);
    while (loop.result == Playing && !quitRequested()) {
        // The window losing the focus pauses the wave as Escape does: the player is elsewhere.
        if (RecordSeam::escapeDown(FocusLoss::take())) {
            PointerHold::release();  // the pointer is free in the pause
            if (runPauseScreen(*game.text, *game.player) == Menu) {
                loop.result = Menu;
                break;
            }
            FocusLoss::clear();  // what happened to the focus while paused is over
            RecordSeam::beginLoop(RecordSeam::Wave);  // the wave goes on as a loop of its own
        }
        if (FMUSIC_IsFinished(MainMusic)) FMUSIC_PlaySong(MainMusic);
        PointerHold::hold();  // the picture's edge is the shooter's edge while the wave is played
        sleepUntilPollOrFrame();
        for (int n = takeTicks(); n > 0; --n) loop.tick();
        if (!frameDue() && loop.result == Playing) continue;
        loop.drawFrame(BackBuffer);
        presentFrame();
    }
    if (loop.result == Playing) loop.result = Menu;  // a quit signal leaves as a quit to the menu does
    PointerHold::release();
    loop.end();
    return loop.result;
}
