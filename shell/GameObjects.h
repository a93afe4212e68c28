// GameObjects: the single instance of every game class, created at start-up in a fixed order and
// handed to the screens and the wave loop, which make them meet.
#pragma once

class MushroomField;
class Player;
class PedeSwarm;
class BulletList;
class Spider;
class Slug;
class TextFx;
class Dragonfly;
class Wasp;
class Butterfly;
class KaboomList;

struct GameObjects {
    MushroomField* field = nullptr;
    Player* player = nullptr;
    PedeSwarm* swarm = nullptr;
    BulletList* bullets = nullptr;
    Spider* spider = nullptr;
    Slug* slug = nullptr;
    TextFx* text = nullptr;
    Dragonfly* dragonfly = nullptr;
    Wasp* wasp = nullptr;
    Butterfly* butterfly = nullptr;
    KaboomList* kabooms = nullptr;

    // Creates every object in the game's fixed order.
    void create();
    // Deletes every object in creation order.
    void destroy();
};
