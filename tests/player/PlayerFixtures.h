// Fixture pictures for the player-and-shots tests: sprite sheets whose frames have distinct
// colours (so a drawn pixel tells which frame is shown) and the pictures the field needs.
#pragma once

#include <allegro.h>
#include <string>

// Colour of frame i in the sheets written by writeFrameSheet (never magenta, black or the margin).
int frameColour(int i);
// Colour of the margin around the frames of a sheet.
int marginColour();
// Saves name.pcx: count frames of w x h in one row starting at (margin, margin), frame i filled
// with frameColour(i); the margin is filled with marginColour().
void writeFrameSheet(const std::string& name, int margin, int w, int h, int count);
// Writes player.pcx and playerkaboom.pcx.
void writePlayerPictures();
// Sets Allegro's packed mouse position, as its input handling would.
void setMouse(int x, int y);
