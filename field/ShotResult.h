// ShotResult: what the bullet did to the field: nothing destroyed (a miss, a damaged mushroom, granite
// rock), or the kind of cell it destroyed.
#pragma once

enum class ShotResult { Nothing, Mushroom, RedToadstool, PurpleToadstool };
