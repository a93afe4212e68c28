// GameObjects: the objects of one game (the field, the shooter, the centipedes, the bullet, the
// roster of creatures, the text effects, the explosions) and its progress, made at start-up in a
// fixed order and handed to the screens and the wave loop, which make them meet. It owns them.
#pragma once

#include <memory>

#include "core/GameRandom.h"
#include "gameplay/GameProgress.h"

class Bullet;
class KaboomList;
class MushroomField;
class PedeSwarm;
class Player;
class Roster;
class TextFx;

struct GameObjects {
    GameObjects();
    ~GameObjects();
    GameObjects(const GameObjects&) = delete;
    GameObjects& operator=(const GameObjects&) = delete;

    std::unique_ptr<MushroomField> field;
    std::unique_ptr<Player> player;
    std::unique_ptr<PedeSwarm> swarm;
    std::unique_ptr<Bullet> bullet;
    std::unique_ptr<Roster> roster;
    std::unique_ptr<TextFx> text;
    std::unique_ptr<KaboomList> kabooms;
    GameProgress progress;
    GameRandom random;  // seeded by the field at every wave's start

    // Makes every object in the game's fixed order.
    void create();
    // Frees every object in the same order.
    void destroy();
};
