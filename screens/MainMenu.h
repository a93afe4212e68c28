// MainMenu: the title picture and PLAY, SETTINGS, ABOUT, QUIT driven by the mouse pointer.
#pragma once

#include <allegro.h>

#include "gameplay/GameState.h"
#include "gameplay/HotItem.h"

struct GameObjects;
class ScoreTable;

class MainMenu {
public:
    // Runs the settings (code Settings) or about screens (code About) from inside the menu.
    using ScreenRunner = void (*)(int code, GameObjects& game);

    explicit MainMenu(GameObjects& game);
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
    // Tests replace the screens the menu opens.
    ScreenRunner runScreen;

private:
    GameObjects& game_;
    BITMAP* picture_;
    int hover_ = Menu;
};

// The main menu's frame loop (the attract mode shows best10); returns NewGame or Quit.
GameState runMainMenu(GameObjects& game, const ScoreTable& best10);
