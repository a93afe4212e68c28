// StateMachine: the program's states, from the opening caption through the menu, its screens and
// the attract show, games and the game-over screen, to quitting, all run by the one program loop
// (ProgramLoop). It owns what the program keeps across games besides the game itself: the best ten.
#pragma once

#include <memory>

#include "gameplay/GameObjects.h"
#include "gameplay/LoopState.h"
#include "savedata/KeptScores.h"

class MainMenu;
class RecordedGame;

class StateMachine : public LoopState {
public:
    explicit StateMachine(GameObjects& game);
    ~StateMachine() override;

    // Reads the score table, then runs from the opening caption until the player quits.
    void run();
    // One pass of the current state; the next state once it is over. False once the program ends.
    bool pass() override;
    void draw(BITMAP* frame) override;

    KeptScores scores;

private:
    enum class Screen { Caption, Menu, Settings, About, Attract, Game, GameOver };

    void next();
    void fromMenu();
    void fromGame();
    void openMenu();
    void open(Screen screen, std::unique_ptr<LoopState> state);

    GameObjects& game_;
    Screen screen_ = Screen::Caption;
    std::unique_ptr<MainMenu> menu_;       // kept while the screens it opens run
    std::unique_ptr<LoopState> opened_;    // any other state
    LoopState* current_ = nullptr;
};
