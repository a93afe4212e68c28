// GameObjects: the single instance of every game class, created at start-up in a fixed order and
// handed to the screens and the wave loop, which make them meet.
#pragma once

class MushroomField;
class Player;
class PedeSwarm;
class BulletList;
class TextFx;
class KaboomList;

struct GameObjects {
    MushroomField* field = nullptr;
    Player* player = nullptr;
    PedeSwarm* swarm = nullptr;
    BulletList* bullets = nullptr;
    TextFx* text = nullptr;
    KaboomList* kabooms = nullptr;

    // Creates every object in the game's fixed order.
    void create();
    // Deletes every object in creation order.
    void destroy();
};
