// GameObjects: creation and deletion of the game's objects, in the same order both ways.
#include "shell/GameObjects.h"

#include "creatures/Butterfly.h"
#include "creatures/Dragonfly.h"
#include "creatures/Slug.h"
#include "creatures/Spider.h"
#include "creatures/Wasp.h"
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
    spider = new Spider();
    slug = new Slug();
    text = new TextFx();
    dragonfly = new Dragonfly();
    wasp = new Wasp();
    butterfly = new Butterfly();
    kabooms = new KaboomList();
}

void GameObjects::destroy()
{
    // Deleting a null pointer does nothing, so destroy() before create(), or twice, is harmless;
    // the objects are deleted in creation order, not in reverse.
    delete field;
    delete player;
    delete swarm;
    delete bullets;
    delete spider;
    delete slug;
    delete text;
    delete dragonfly;
    delete wasp;
    delete butterfly;
    delete kabooms;
    *this = GameObjects();
}
