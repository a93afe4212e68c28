// Wasp: placeholder until the creature lands; inactive in every wave.
#include "creatures/Wasp.h"

#include "field/MushroomField.h"
#include "player/BulletList.h"
#include "player/Player.h"

Wasp::Wasp() {}

Wasp::~Wasp() {}

void Wasp::startWave(int)
{
}

void Wasp::update(int, int)
{
}

void Wasp::draw(BITMAP*)
{
}

bool Wasp::touchesPlayer(Player&)
{
    return false;
}

int Wasp::shotPoints(BulletList&)
{
    return 0;
}

int Wasp::explosionPoints(MushroomField&)
{
    return 0;
}

void Wasp::stopBuzz()
{
}

void Wasp::useSlowBuzz()
{
}

void Wasp::useNormalBuzz()
{
}

void Wasp::placeInCast()
{
}

void Wasp::animate()
{
}
