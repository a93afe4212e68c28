// WaveLoop: the tick step, scoring, slow motion, drawing and the frame loop of a wave.
#include "gameplay/WaveLoop.h"

#include "creatures/Creature.h"
#include "field/FieldCell.h"
#include "field/MushroomField.h"
#include "gameplay/GameState.h"
#include "gameplay/Roster.h"
#include "gameplay/SharedPictures.h"
#include "gameplay/StatusBar.h"
#include "pede/PedeSwarm.h"
#include "player/Player.h"
#include "recording/RecordingCodec.h"
#include "recording/RecordSeam.h"
#include "sprites/Bullet.h"
#include "sprites/KaboomList.h"
#include "text/TextFx.h"

namespace {

// Every cell of the field folded into one number, for a recorded game's check.
std::uint32_t fieldCheck(const MushroomField& field)
{
    std::uint32_t c = RecordingCodec::FoldStart;
    for (const FieldCell& cell : field.cells)
        c = RecordingCodec::fold(c, static_cast<std::uint32_t>(cell.kind << 24 ^ cell.image << 20 ^ cell.x << 10 ^ cell.y));
    return c;
}

} // namespace

// Black, the grass and the field: the ground every wave picture starts from. The black only
// shows where the grass picture does not reach, so a grass picture that covers the whole
// bitmap saves clearing it on every frame.
void WaveLoop::drawGround(BITMAP* bmp, const GameObjects& game)
{
    if (SharedPictures::grass()->w < bmp->w || SharedPictures::grass()->h < bmp->h) clear_to_color(bmp, 0);
    blit(SharedPictures::grass(), bmp, 0, 0, 0, 0, SharedPictures::grass()->w, SharedPictures::grass()->h);
    game.field->draw(bmp);
}

WaveLoop::WaveLoop(GameObjects& game, RecordSeam& seam)
    : result(game.wave.result),
      musicSpeed(game.wave.musicSpeed),
      slowTimer(game.wave.slowTimer),
      slowLevel(game.wave.slowLevel),
      creatureCountdown(game.wave.creatureCountdown),
      rampCountdown(game.wave.rampCountdown),
      game_(game),
      seam_(seam)
{
}

void WaveLoop::begin()
{
    game_.wave = WaveCounters();
    game_.kabooms->clear();
    seam_.freshTicks();
    game_.progress.shots = 0;
    game_.progress.hits = 0;
}

void WaveLoop::tick()
{
    seam_.tickBegins();
    step();
    const Player& player = *game_.player;
    seam_.tickEnds(static_cast<std::uint32_t>(game_.progress.score) * 31u +
                         static_cast<std::uint32_t>(player.x << 16 | player.y));
}

void WaveLoop::step()
{
    if (slowTimer > 0) --slowTimer;
    if (--creatureCountdown == 0) creatureStep();
    game_.text->update();
    game_.field->update();
    game_.kabooms->update();
    game_.bullet->update();
    if (game_.player->update(*game_.field, seam_)) result = PlayerKilled;
    if (result == PlayerKilled) return;
    if (scoreCentipedes()) return;
    scoreCreatures();
    touchPlayer();
    shootField();
    fire();
}

void WaveLoop::creatureStep()
{
    bool enteredGreenZone = game_.swarm->update(*game_.field);
    game_.progress.greenZoneBonus = game_.progress.greenZoneBonus && !enteredGreenZone;
    for (Creature* creature : game_.roster->inOrder(Roster::StepOrder)) creature->step(*game_.field, *game_.player, game_.random);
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
    for (Creature* creature : game_.roster->inOrder(Roster::StepOrder)) creature->slowMotionChanged(levelChange > 0);
}

void WaveLoop::scoreKill(int points, int x, int y, int kaboomOffset)
{
    game_.progress.score += points;
    game_.text->addScore(points, x, y, 255, true);
    game_.kabooms->add(x + kaboomOffset, y + kaboomOffset);
}

// Shot and explosion kills of the centipedes; true when the last chain is gone (the tick ends).
bool WaveLoop::scoreCentipedes()
{
    PedeSwarm& swarm = *game_.swarm;
    int p = swarm.shotPoints(*game_.bullet, *game_.field);
    if (p != 0) {
        ++game_.progress.hits;
        game_.cues.add(GameCues::BulletHit);
        scoreKill(p, swarm.killX, swarm.killY, -4);
        game_.progress.headsOnlyBonus = game_.progress.headsOnlyBonus && p == PedeSwarm::HeadPoints;
        if (swarm.isEmpty()) {
            result = WaveWon;
            return true;
        }
    }
    while (int q = swarm.explosionPoints(*game_.field)) {
        scoreKill(2 * q, swarm.killX, swarm.killY, -4);
        game_.progress.headsOnlyBonus = false;
    }
    // Checked on every tick: once the last chain is gone nothing more is shot or fired.
    if (!swarm.isEmpty()) return false;
    result = WaveWon;
    return true;
}

// A creature kill: a hit for the accuracy figure, the hit sound, the points, text and explosion.
void WaveLoop::scoreCreature(int points, int x, int y, int kaboomOffset)
{
    ++game_.progress.hits;
    game_.cues.add(GameCues::BulletHit);
    scoreKill(points, x, y, kaboomOffset);
}

// Every creature's kill in the roster's score order: a hit, the sound, the points, the text and the
// explosion, then what the kill sets off.
void WaveLoop::scoreCreatures()
{
    for (Creature* creature : game_.roster->inOrder(Roster::ScoreOrder)) {
        Kill kill = creature->hits(*game_.bullet, *game_.field, game_.random);
        if (kill.points == 0) continue;
        scoreCreature(kill.points, kill.x, kill.y, kill.kaboomOffset);
        if (kill.slowsTime) startSlowMotion();
        creature->afterKill(game_.random);
    }
}

void WaveLoop::touchPlayer()
{
    // Every creature is asked, also after one has answered true.
    Player& player = *game_.player;
    bool touched = game_.swarm->touchesPlayer(player);
    for (Creature* creature : game_.roster->inOrder(Roster::TouchOrder)) touched = creature->touchesPlayer(player) || touched;
    if (touched) game_.cues.add(GameCues::PlayerExplode);
}

void WaveLoop::shootField()
{
    if (!game_.bullet->inFlight()) return;
    // A destroyed mushroom or red toadstool counts four hits; a purple toadstool's blast scores
    // what it catches.
    ShotResult r = game_.field->shotResult(*game_.bullet);
    if (r == ShotResult::Mushroom) {
        game_.progress.hits += 4;
        game_.cues.add(GameCues::MushroomExplode);
        game_.progress.score += 1;
    } else if (r == ShotResult::RedToadstool) {
        game_.progress.hits += 4;
        game_.cues.add(GameCues::PoisonExplode);
        game_.progress.score += 5;
    }
}

void WaveLoop::fire()
{
    if (game_.bullet->inFlight() || !game_.player->fireRequested(seam_)) return;
    game_.cues.add(GameCues::Fire);
    ++game_.progress.shots;
    game_.bullet->fire(game_.player->x + 10, game_.player->y);
}

void WaveLoop::drawFrame(BITMAP* bmp)
{
    drawGround(bmp, game_);
    game_.swarm->draw(bmp);
    for (Creature* creature : game_.roster->inOrder(Roster::DrawOrder)) creature->draw(bmp);
    game_.bullet->draw(bmp);
    game_.kabooms->draw(bmp);
    game_.text->draw(bmp);
    if (result != PlayerKilled) game_.player->draw(bmp);
    StatusBar::draw(bmp, *game_.player, game_.progress);
}

void WaveLoop::end()
{
    seam_.check(fieldCheck(*game_.field));
    seam_.check(static_cast<std::uint32_t>(game_.swarm->chains.size()));
    for (Creature* creature : game_.roster->inOrder(Roster::StepOrder)) creature->leaveWave();
    game_.text->clear();
}
