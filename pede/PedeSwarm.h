// PedeSwarm: every centipede chain of the wave: set-up at the screen edges, crawling through the
// mushroom field, hits and splits, drawing, contact with the player, and the still chain of the
// about screen.
#pragma once

#include <allegro.h>
#include <cstddef>
#include <list>
#include <vector>

#include "pede/PedeChain.h"
#include "sprites/PictureHold.h"
#include "sprites/PixelMask.h"
#include "sprites/SpriteFrame.h"

class Bullet;
class MushroomField;
class Player;

class PedeSwarm {
public:
    // Points for a head and for a body segment.
    static const int HeadPoints = 100;
    static const int BodyPoints = 10;

    // Loads and cuts pedeHead.pcx and pedeBody.pcx; no chains.
    PedeSwarm();

    // Throws away every chain and lays out the wave's chains at the screen edges.
    void startWave(int wave);
    // One tick for every chain; true when a chain stepped and its head is now in the dark green zone.
    bool update(MushroomField& field);
    // Every chain: segments from the last to the first, then the head.
    void draw(BITMAP* bmp) const;
    // True at the first head or segment that touches the player (which starts the player's death).
    bool touchesPlayer(Player& player) const;
    bool isEmpty() const { return chains.empty(); }
    // At most one victim of the bullet: 100 for a head, 10 for a segment, 0 for none.
    int shotPoints(Bullet& bullet, MushroomField& field);
    // At most one victim of a poison cloud or purple blast: 100, 10 or 0.
    int explosionPoints(MushroomField& field);
    // True when the last victim (at killX, killY) was a head.
    bool lastKillWasHead() const { return headKilledLast; }

    // About screen: one still chain, and one tick of its leg animation.
    void placeInCast();
    void animate();

    // Collision shapes of a head and a segment as they look now.
    const PixelMask& headMask(const PedeChain& chain) const;
    const PixelMask& segmentMask(const PedeSegment& segment) const;

    int killX = 0;         // top-left of the last head or segment killed
    int killY = 0;
    int wave = 0;          // wave of the last startWave
    int stepPeriod = 12;   // ticks between two steps of a calm chain
    std::list<PedeChain> chains;  // updated and drawn in this order

private:
    // Every frame list cut at construction, held.
    PictureHold holdPictures() const;
    using ChainIt = std::list<PedeChain>::iterator;

    void clearChains();
    void addChains(int count, int segmentCount);
    PedeChain edgeChain(int k, int segmentCount) const;

    void moveHead(MushroomField& field, PedeChain& chain);
    void changeRow(const MushroomField& field, PedeChain& chain);
    void walk(const MushroomField& field, PedeChain& chain);
    void turn(PedeChain& chain);
    int towardsScreen(const PedeChain& chain) const;
    bool sideBlocked(const MushroomField& field, const PedeChain& chain, int sideX) const;
    void moveBody(PedeChain& chain);
    static void updateSegmentLook(PedeSegment& segment, int frontHeading, int frontFrame, const PathPoint& next);

    template <class Touches>
    int killFirst(MushroomField& field, Touches touches);
    int killHead(MushroomField& field, ChainIt chain);
    int killSegment(MushroomField& field, ChainIt chain, size_t index);
    void promote(PedeChain& chain);
    void splitChain(PedeChain& chain, size_t index);
    int periodOf(const PedeChain& chain) const;

    std::vector<SpriteFrame> headImages;  // up, right, down, left
    std::vector<SpriteFrame> bodyRows[4]; // leg cycles by heading - 1: right, left, up, down
    PictureHold pictures_;  // what the frames above show: freed with the last copy
    bool headKilledLast = false;
    bool castPlaced = false;  // the chains are the about screen's still chain
};
