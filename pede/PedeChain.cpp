// PedeChain: head pictures chosen from the chain's direction of travel.
#include "pede/PedeChain.h"

int PedeChain::walkingHeadImage() const
{
    return dx > 0 ? HeadRight : HeadLeft;
}

int PedeChain::rowChangeHeadImage() const
{
    return climbing ? HeadUp : HeadDown;
}
