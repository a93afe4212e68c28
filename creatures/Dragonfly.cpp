// Dragonfly: placeholder until the creature lands; inactive in every wave.
#include "creatures/Dragonfly.h"

#include "field/MushroomField.h"
#include "player/BulletList.h"
#include "player/Player.h"

Dragonfly::Dragonfly() {}

Dragonfly::~Dragonfly() {}

void Dragonfly::startWave(int, int)
{
}

void Dragonfly::update(MushroomField&)
{
}

void Dragonfly::draw(BITMAP*)
{
}

bool Dragonfly::touchesPlayer(Player&)
{
    return false;
}

int Dragonfly::shotPoints(BulletList&)
{
    return 0;
}

int Dragonfly::explosionPoints(MushroomField&)
{
    return 0;
}

void Dragonfly::placeInCast()
{
}

void Dragonfly::animate()
{
}
