// MainMenu: the title picture and PLAY, SETTINGS, ABOUT, QUIT driven by the mouse pointer.
#pragma once

#include <allegro.h>

#include "screens/HotItem.h"
#include "shell/Globals.h"

class TextFx;

class MainMenu {
public:
    explicit MainMenu(const TextFx& text);
    ~MainMenu();
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;

    // One frame of input with the pointer at (x, y): hover, ding, and the menu's result
    // (Menu while it goes on, NewGame or Quit when it ends).
    GameState update(int x, int y, bool fire, bool escape);
    // The menu picture, the hovered item magnified and the pointer at (x, y).
    void draw(BITMAP* bmp, int x, int y) const;

    int hover() const { return hover_; }
    // The hovered item, or null.
    const HotItem* hovered() const;

    static const HotItem Items[4];

private:
    void runScreen(int code);

    BITMAP* picture_;
    int hover_ = Menu;
};

// The main menu's frame loop; returns NewGame or Quit.
GameState runMainMenu(const TextFx& text);
