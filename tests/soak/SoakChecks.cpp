// SoakChecks: the soak's invariants and the table of object areas.
#include "tests/soak/SoakChecks.h"

#include <cstdio>
#include <functional>

#include "creatures/Butterfly.h"
#include "creatures/Dragonfly.h"
#include "creatures/Slug.h"
#include "creatures/Spider.h"
#include "creatures/Wasp.h"
#include "field/MushroomField.h"
#include "field/MushroomKind.h"
#include "gameplay/GameObjects.h"
#include "gameplay/Roster.h"
#include "pede/PedeSwarm.h"
#include "player/Player.h"
#include "sprites/Bullet.h"

namespace {

// A place an object occupies now (top-left, as every position of the game).
struct Place {
    int x;
    int y;
};

// An object's places and the area they must stay in (inclusive limits of the top-left corner).
struct Bounds {
    const char* what;
    std::function<void(const GameObjects&, std::vector<Place>&)> places;
    int minX, minY, maxX, maxY;
};

// Chains enter from beyond the side edges with their bodies in a line (up to 13 segments of 16
// pixels), never from below: no part of a chain may be under the screen's bottom edge.
const int ChainReach = 16 * 16;

const std::vector<Bounds>& boundsTable()
{
    static const std::vector<Bounds> table = {
        {"player", [](const GameObjects& g, std::vector<Place>& out) { out.push_back({g.player->x, g.player->y}); },
         0, 368, 616, 432},
        {"bullet",
         [](const GameObjects& g, std::vector<Place>& out) {
             if (g.bullet->inFlight()) out.push_back({g.bullet->x, g.bullet->y});
         },
         0, -16, 639, 432},
        {"chain head",
         [](const GameObjects& g, std::vector<Place>& out) {
             for (const PedeChain& c : g.swarm->chains) out.push_back({c.x, c.y});
         },
         -ChainReach, 0, 640 + ChainReach, 464},
        {"chain segment",
         [](const GameObjects& g, std::vector<Place>& out) {
             for (const PedeChain& c : g.swarm->chains)
                 for (const PedeSegment& s : c.segments) out.push_back({s.position().x, s.position().y});
         },
         -ChainReach, 0, 640 + ChainReach, 464},
        // The creatures while they take part: the spider walks from above the top edge to just
        // below the bottom; the slug crawls from off the left to off the right on rows 32..176;
        // the dragonfly bounces between the sides and y 368; the butterfly is sent back inwards
        // near the edges; the wasp waits at y -1 and flies at the shooter's height (at most 440),
        // looping up to 200 pixels above it, from beyond the right edge to off the left.
        {"spider", [](const GameObjects& g, std::vector<Place>& out) { if (g.roster->spider().active) out.push_back({g.roster->spider().x, g.roster->spider().y}); },
         -8, -52, 584, 480},
        {"slug", [](const GameObjects& g, std::vector<Place>& out) { if (g.roster->slug().active) out.push_back({g.roster->slug().x, g.roster->slug().y}); },
         -32, 32, 642, 176},
        {"dragonfly", [](const GameObjects& g, std::vector<Place>& out) { if (g.roster->dragonfly().active) out.push_back({g.roster->dragonfly().x, g.roster->dragonfly().y}); },
         0, -17, 624, 368},
        {"butterfly", [](const GameObjects& g, std::vector<Place>& out) { if (g.roster->butterfly().active) out.push_back({g.roster->butterfly().x, g.roster->butterfly().y}); },
         0, -16, 640, 420},
        {"wasp", [](const GameObjects& g, std::vector<Place>& out) { if (g.roster->wasp().active) out.push_back({g.roster->wasp().x, g.roster->wasp().y}); },
         -110, -1, 752, 440},  // a loop begun near the left edge swings up to 100 pixels further left
    };
    return table;
}

std::string describe(const char* what, Place p, const Bounds& b)
{
    char text[160];
    std::snprintf(text, sizeof text, "%s at (%d, %d), outside x %d..%d, y %d..%d", what, p.x, p.y, b.minX, b.maxX,
                  b.minY, b.maxY);
    return text;
}

} // namespace

void SoakChecks::newGame(const GameObjects& game)
{
    lastScore_ = game.progress.score;
}

std::vector<std::string> SoakChecks::run(const GameObjects& game)
{
    std::vector<std::string> faults;
    if (game.progress.score < lastScore_) faults.push_back("the score fell from " + std::to_string(lastScore_) + " to " + std::to_string(game.progress.score));
    lastScore_ = game.progress.score;
    if (game.progress.lives < 0 || game.progress.lives > 3) faults.push_back("lives " + std::to_string(game.progress.lives) + ", outside 0..3");
    // A wave's field starts without red toadstools; only the dragonfly plants them, three at most.
    int red = 0;
    for (const FieldCell& cell : game.field->cells) red += cell.kind == RedToadstool;
    if (red > 3) faults.push_back(std::to_string(red) + " red toadstools in the field, more than the dragonfly's three a wave");
    std::vector<Place> places;
    for (const Bounds& b : boundsTable()) {
        places.clear();
        b.places(game, places);
        for (Place p : places)
            if (p.x < b.minX || p.x > b.maxX || p.y < b.minY || p.y > b.maxY) faults.push_back(describe(b.what, p, b));
    }
    return faults;
}

std::vector<std::string> SoakChecks::afterLoss(const GameObjects& game, bool gameOver) const
{
    std::vector<std::string> faults;
    const int lives = game.progress.lives;
    if (gameOver && lives != 0) faults.push_back("the game ended with " + std::to_string(lives) + " lives left");
    if (!gameOver && lives == 0) faults.push_back("the game went on after the last life was lost");
    return faults;
}
