// GameObjects: the objects of one game (the field, the shooter, the centipedes, the bullet, the
// roster of creatures, the text effects, the explosions) and its progress, made at start-up in a
// fixed order and handed to the screens and the wave loop, which make them meet. It owns them.
#pragma once

#include <memory>

#include "core/GameRandom.h"
#include "gameplay/GameCues.h"
#include "gameplay/GamePhase.h"
#include "gameplay/GameProgress.h"
#include "gameplay/WaveCounters.h"
#include "recording/SeamPlace.h"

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
    // A snapshot: a copy of every object and of the progress, the generator, the game's state and
    // its place at the recording seam. The pictures are shared with the original, never copied.
    GameObjects(const GameObjects& other);
    // Puts a snapshot back: every object takes the other's state in place (both must be created).
    GameObjects& operator=(const GameObjects& other);

    std::unique_ptr<MushroomField> field;
    std::unique_ptr<Player> player;
    std::unique_ptr<PedeSwarm> swarm;
    std::unique_ptr<Bullet> bullet;
    std::unique_ptr<Roster> roster;
    std::unique_ptr<TextFx> text;
    std::unique_ptr<KaboomList> kabooms;
    GameProgress progress;
    GameRandom random;  // seeded by the field at every wave's start
    WaveCounters wave;  // where the running wave stands
    GameCues cues;      // effects asked for and not yet played
    GamePhase phase;    // which of the game's own states it is in
    SeamPlace seamPlace;  // where it stands at the recording seam

    // Makes every object in the game's fixed order.
    void create();
    // Frees every object in the same order.
    void destroy();
};
