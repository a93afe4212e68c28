// MushroomKind: what a field cell holds; 0 stands for an empty place.
#pragma once

enum MushroomKind : int {
    Mushroom = 1,         // four damage stages, destroyed by the fourth bullet
    RedToadstool = 2,     // one bullet; leaves a poison cloud
    GraniteRock = 3,      // cannot be destroyed; absorbs bullets
    PurpleToadstool = 4,  // one bullet; splits into two travelling blasts
};
