// MainMenu: the title picture and PLAY, SETTINGS, ABOUT, QUIT driven by the mouse pointer, the
// arrows or a pad; left alone, it hands over to the attract mode.
#pragma once

#include <allegro.h>

#include "gameplay/GameState.h"
#include "gameplay/HotItem.h"
#include "gameplay/LoopState.h"
#include "screens/AttractMode.h"
#include "screens/MenuFocus.h"

struct GameObjects;

class MainMenu : public LoopState {
public:
    explicit MainMenu(GameObjects& game);
    ~MainMenu() override;
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;

    // One pass: the arrows' focus, the pointer, the attract mode's watch and the menu's rules; it
    // is over once an item is chosen (PLAY and QUIT once fire is let go), or when the menu has been
    // left alone long enough for the attract mode.
    bool pass() override;
    void draw(BITMAP* frame) override;
    // What ended the menu: NewGame, Settings, About, Attract or Quit.
    GameState result() const { return result_; }
    // The menu goes on as it was after the screen it opened.
    void resume();

    // One frame of input with the pointer at (x, y): hover, ding, and the menu's result (Menu
    // while it goes on; NewGame, Settings, About on fire; Quit on fire or Escape).
    GameState update(int x, int y, bool fire, bool escape);
    // The menu picture, the hovered item magnified and the pointer at (x, y).
    void draw(BITMAP* bmp, int x, int y) const;

    int hover() const { return hover_; }
    // The hovered item, or null.
    const HotItem* hovered() const;

    static const HotItem Items[4];

private:
    BITMAP* picture_;
    int hover_ = Menu;
    MenuFocus focus_;
    AttractMode attract_;
    int x_ = 0;
    int y_ = 0;
    GameState result_ = Menu;
    bool releasing_ = false;  // PLAY or QUIT chosen: waiting for fire to be let go
};
