// ScreenSize: the game's world is 640 x 480, whatever size the display shows it at.
#pragma once

#include "platform/DisplayScale.h"

constexpr int screenW() { return DisplayScale::GameW; }
constexpr int screenH() { return DisplayScale::GameH; }
