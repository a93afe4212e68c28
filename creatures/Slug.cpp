// Slug: placeholder until the creature lands; inactive in every wave.
#include "creatures/Slug.h"

#include "field/MushroomField.h"
#include "player/BulletList.h"
#include "player/Player.h"

Slug::Slug() {}

Slug::~Slug() {}

void Slug::startWave(int)
{
}

void Slug::update()
{
}

void Slug::draw(BITMAP*)
{
}

bool Slug::shotHit(BulletList&)
{
    return false;
}

bool Slug::explosionHit(MushroomField&)
{
    return false;
}

void Slug::placeInCast()
{
}

void Slug::animate()
{
}
