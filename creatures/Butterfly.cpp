// Butterfly: placeholder until the creature lands; inactive in every wave.
#include "creatures/Butterfly.h"

#include "field/MushroomField.h"
#include "player/BulletList.h"
#include "player/Player.h"

Butterfly::Butterfly() {}

Butterfly::~Butterfly() {}

void Butterfly::startWave(int)
{
}

void Butterfly::update(MushroomField&)
{
}

void Butterfly::draw(BITMAP*)
{
}

bool Butterfly::touchesPlayer(Player&)
{
    return false;
}

int Butterfly::shotPoints(BulletList&)
{
    return 0;
}

int Butterfly::explosionPoints(MushroomField&)
{
    return 0;
}

void Butterfly::placeInCast()
{
}

void Butterfly::animate()
{
}
