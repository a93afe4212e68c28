// AboutScreens: the three help pages opened from the menu's ABOUT item, paged with two buttons at
// the bottom on release of the left button; paging out at either end or Escape goes back.
#pragma once

#include <allegro.h>

#include "gameplay/HotItem.h"
#include "gameplay/LoopState.h"
#include "screens/MenuFocus.h"

struct GameObjects;

class AboutScreens : public LoopState {
public:
    // The page-back button (Menu on page 1, Back after) and the page-on button (Next, Menu on
    // the last page).
    static const HotItem BackButton;
    static const HotItem OnButton;

    // Puts the chain, every creature and the four field cells in their places for the pages.
    explicit AboutScreens(GameObjects& game);

    // One pass: it starts once the fire that opened it is let go; the cast steps a tick at a time,
    // the arrows' focus, the pointer and the buttons; once left, it waits for fire, Return and
    // Escape to be let go.
    bool pass() override;
    void draw(BITMAP* frame) override;

    // One tick of the cast animation.
    void tick();
    // One frame of input with the pointer at (x, y): a ding when a button comes under the
    // pointer; a press on a button pages once the left button is released; Escape leaves.
    void update(int x, int y, bool leftButton, bool escape);
    // The page, the button under the pointer magnified, the pointer at (x, y).
    void draw(BITMAP* bmp, int x, int y);

    int page = 1;
    bool running = true;

private:
    bool hoverButton(const HotItem& button, int x, int y, bool& hovered);

    enum class Phase { WaitUp, Running, Release };

    GameObjects& game_;
    Phase phase_ = Phase::WaitUp;
    MenuFocus focus_;
    int x_ = 0;
    int y_ = 0;
    bool backHover_ = false;
    bool onHover_ = false;
    int pressed_ = 0;  // -1 or +1 while the left button that went down on a button is held
};
