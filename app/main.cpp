// The program's entry: start-up, the state machine from the opening caption on, and an orderly
// shut-down; exit code 1 when the display went away first.
#include <allegro.h>

#include <cstdio>
#include <cstdlib>

#include "app/Startup.h"
#include "app/StateMachine.h"
#include "gameplay/GameObjects.h"
#include "platform/DisplayLoss.h"
#include "platform/GameFolder.h"

int main()
{
    GameFolder::enter();
    initGraphics();
    GameObjects game;
    startUp(game);
    StateMachine(game).run();
    shutDown(game);
    // Without its display the library's own clean-up at exit would wait on the dead connection for
    // ever: everything of the game's is closed, so the program ends here.
    if (DisplayLoss::lost()) {
        std::fflush(nullptr);
        std::_Exit(DisplayLoss::exitCode());
    }
    return 0;
}
END_OF_MAIN()
