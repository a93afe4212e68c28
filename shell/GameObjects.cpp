// GameObjects: creation and deletion of the game's objects, in the same order both ways.
#include "shell/GameObjects.h"

#include "field/MushroomField.h"
#include "pede/PedeSwarm.h"
#include "player/BulletList.h"
#include "player/KaboomList.h"
#include "player/Player.h"
#include "text/TextFx.h"

void GameObjects::create()
{
    field = new MushroomField();
    player = new Player();
    swarm = new PedeSwarm();
    bullets = new BulletList();
    text = new TextFx();
    kabooms = new KaboomList();
}

void GameObjects::destroy()
{
    delete field;
    delete player;
    delete swarm;
    delete bullets;
    delete text;
    delete kabooms;
    *this = GameObjects();
}
