// The program's entry: start-up, the opening caption, the state machine, and an orderly shut-down.
#include <allegro.h>

#include "app/Startup.h"
#include "app/StateMachine.h"
#include "gameplay/GameObjects.h"
#include "platform/GameFolder.h"

int main()
{
    GameFolder::enter();
    initGraphics();
    GameObjects game;
    startUp(game);
    showOpeningCaption(game);
    StateMachine(game).run();
    shutDown(game);
    return 0;
}
END_OF_MAIN()
