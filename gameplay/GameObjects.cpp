// GameObjects: making and freeing the game's objects, in the same order both ways.
#include "gameplay/GameObjects.h"

#include "field/MushroomField.h"
#include "gameplay/Roster.h"
#include "pede/PedeSwarm.h"
#include "player/Player.h"
#include "sprites/Bullet.h"
#include "sprites/KaboomList.h"
#include "text/TextFx.h"

// Starts with no objects: create must be called before the game uses any.
GameObjects::GameObjects() = default;

GameObjects::~GameObjects()
{
    // Frees the objects in the same order create made them.
    destroy();
}

GameObjects::GameObjects(const GameObjects& other) : progress(other.progress), random(other.random), wave(other.wave), cues(other.cues), phase(other.phase),
      seamPlace(other.seamPlace)
{
    // A copy of an uncreated set stays uncreated; otherwise each object is copied into a new one
    // of its own.
    if (!other.field) return;  // not created: nothing to copy
    field = std::make_unique<MushroomField>(*other.field);
    player = std::make_unique<Player>(*other.player);
    swarm = std::make_unique<PedeSwarm>(*other.swarm);
    bullet = std::make_unique<Bullet>(*other.bullet);
    roster = std::make_unique<Roster>(*other.roster);
    text = std::make_unique<TextFx>(*other.text);
    kabooms = std::make_unique<KaboomList>(*other.kabooms);
}

// Both sides must have been created, since each object is assigned through its pointer; this set
// keeps its own objects and takes only their values.
GameObjects& GameObjects::operator=(const GameObjects& other)
{
    *field = *other.field;
    *player = *other.player;
    *swarm = *other.swarm;
    *bullet = *other.bullet;
    *roster = *other.roster;
    *text = *other.text;
    *kabooms = *other.kabooms;
    progress = other.progress;
    random = other.random;
    wave = other.wave;
    cues = other.cues;
    phase = other.phase;
    seamPlace = other.seamPlace;
    return *this;
}

// Made in the order destroy frees them; calling it again replaces the objects already held.
void GameObjects::create()
{
    field = std::make_unique<MushroomField>();
    player = std::make_unique<Player>();
    swarm = std::make_unique<PedeSwarm>();
    bullet = std::make_unique<Bullet>();
    roster = std::make_unique<Roster>();
    text = std::make_unique<TextFx>();
    kabooms = std::make_unique<KaboomList>();
}

void GameObjects::destroy()
{
    field.reset();
    player.reset();
    swarm.reset();
    bullet.reset();
    roster.reset();
    text.reset();
    kabooms.reset();
}
