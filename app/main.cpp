// The program's entry: start-up, the state machine from the opening caption on, and an orderly
// shut-down.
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
    StateMachine(game).run();
    shutDown(game);
    return 0;
}
END_OF_MAIN()
