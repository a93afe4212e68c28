// Player: the shooter that follows the mouse inside its zone, stops at field cells and explodes
// on contact; also the spare-life icons, the lives-changed animation and the about-screen figure.
#pragma once

#include <allegro.h>
#include <vector>

#include "player/ShooterAim.h"
#include "sprites/PictureHold.h"
#include "sprites/PixelMask.h"

class MushroomField;
class RecordSeam;

class Player {
public:
    // Loads player.pcx and playerkaboom.pcx; stands at the wave start place, alive.
    Player();

    // Back to the start place, alive, for a new wave or the restart after a lost life.
    void startWave();
    // One tick: movement while alive (the aim read through seam), explosion while dying; true on
    // the tick the explosion ends.
    bool update(MushroomField& field, RecordSeam& seam);
    // The fire key or the left mouse button is held, as seam reads them.
    bool fireRequested(RecordSeam& seam) const;
    // The player, or its explosion while dying.
    void draw(BITMAP* bmp);
    // Contact test of the creatures: starts the death and answers true when mask at (mx, my)
    // touches the player; always false while dying.
    bool hitBy(const PixelMask& mask, int mx, int my);
    bool dying() const { return deathFrame >= 0; }

    // Spare-life icons in the status bar (lives - 1 of them).
    void drawLives(BITMAP* bmp, int lives);
    // Lives-changed animation: a life icon flies from the status bar to the player's place.
    void startLivesAnim(int lives);
    // One tick of it; true on the step that puts the player (and the pointer, through seam) at the
    // end place.
    bool updateLivesAnim(RecordSeam& seam);
    void drawLivesAnim(BITMAP* bmp);
    // About screen: draws the player at its place there.
    void drawInCast(BITMAP* bmp);
    // One tick of its walk there.
    void stepInCast();

    // Top-left of the 24 x 16 sprite.
    int x;
    int y;
    ShooterAim aim;  // where the hand steers it

private:
    // The walk and death frames and the mask, loaded and cut; and held.
    void loadPictures();
    PictureHold holdPictures() const;
    // The shooter and the field one movement trace runs against.
    struct Trace {
        Player* player;
        MushroomField* field;
    };
    // do_line callback: one point of the movement trace (carried: the Trace).
    static void traceStep(BITMAP* unused, int px, int py, int unusedColour);
    void move(MushroomField& field, RecordSeam& seam);
    bool stepDeath();
    void nextWalkFrame();

    int targetX;
    int targetY;
    int livesAnimX;
    int livesAnimY;
    int fireKey;
    int countdown;
    bool blocked;
    std::vector<BITMAP*> walkFrames;
    PixelMask* mask;
    int currentFrame;
    std::vector<BITMAP*> deathFrames;
    int deathFrame;  // -1 while alive
    PictureHold pictures_;  // what the frames and the mask above show: freed with the last copy
};
