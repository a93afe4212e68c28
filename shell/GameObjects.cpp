// GameObjects: creation and deletion of the game's objects.
#include "shell/GameObjects.h"

#include "text/TextFx.h"

void GameObjects::create()
{
    text = new TextFx();
}

void GameObjects::destroy()
{
    delete text;
    text = nullptr;
}
