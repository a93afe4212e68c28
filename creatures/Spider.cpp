// Spider: placeholder until the creature lands; inactive in every wave.
#include "creatures/Spider.h"

#include "field/MushroomField.h"
#include "player/BulletList.h"
#include "player/Player.h"

Spider::Spider() {}

Spider::~Spider() {}

void Spider::startWave(int)
{
}

void Spider::respawn()
{
}

void Spider::update(MushroomField&)
{
}

void Spider::draw(BITMAP*)
{
}

bool Spider::touchesPlayer(Player&)
{
    return false;
}

int Spider::shotPoints(BulletList&)
{
    return 0;
}

int Spider::explosionPoints(MushroomField&)
{
    return 0;
}

void Spider::placeInCast()
{
}

void Spider::animate()
{
}
