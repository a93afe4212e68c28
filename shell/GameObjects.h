// GameObjects: the single instance of every game class, created at start-up in a fixed order and
// handed to the screens and the wave loop.
#pragma once

class TextFx;

struct GameObjects {
    TextFx* text = nullptr;

    // Creates every object in the game's fixed order.
    void create();
    // Deletes every object in creation order.
    void destroy();
};
