// The program's entry: start-up, the opening caption, the state machine, and an orderly shut-down.
#include <allegro.h>

#include "shell/GameFolder.h"
#include "shell/GameObjects.h"
#include "shell/StateMachine.h"
#include "shell/Startup.h"

int main()
{
    GameFolder::enter();
    initGraphics();
    GameObjects game;
    startUp(game);
    showOpeningCaption(game);
    runStateMachine(game);
    shutDown(game);
    return 0;
}
END_OF_MAIN()
