// GameObjects: making and freeing the game's objects, in the same order both ways.
#include "gameplay/GameObjects.h"

#include "field/MushroomField.h"
#include "gameplay/Roster.h"
#include "pede/PedeSwarm.h"
#include "player/Player.h"
#include "sprites/Bullet.h"
#include "sprites/KaboomList.h"
#include "text/TextFx.h"

GameObjects::GameObjects() = default;

GameObjects::~GameObjects()
{
    destroy();
}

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
