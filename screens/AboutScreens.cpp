// AboutScreens: cast set-up, the page buttons and the frame loop.
#include "screens/AboutScreens.h"

#include "creatures/Butterfly.h"
#include "creatures/Dragonfly.h"
#include "creatures/Slug.h"
#include "creatures/Spider.h"
#include "creatures/Wasp.h"
#include "field/MushroomField.h"
#include "pede/PedeSwarm.h"
#include "screens/AboutPages.h"
#include "screens/MenuFocus.h"
#include "shell/GameObjects.h"
#include "shell/FramePacer.h"
#include "shell/GameSounds.h"
#include "shell/Globals.h"
#include "shell/HeldControls.h"
#include "shell/MouseSeam.h"
#include "shell/QuitSignal.h"
#include "shell/TickClock.h"

const HotItem AboutScreens::BackButton = {"", 10, 450, 10, 450, 40, 18, -1};
const HotItem AboutScreens::OnButton = {"", 565, 450, 565, 450, 40, 18, +1};

// The next wave start sets every one of these up for play again.
AboutScreens::AboutScreens(GameObjects& game) : game_(game)
{
    game.swarm->placeInCast();
    game.spider->placeInCast();
    game.slug->placeInCast();
    game.wasp->placeInCast();
    game.butterfly->placeInCast();
    game.dragonfly->placeInCast();
    game.field->placeInCast();
}

void AboutScreens::tick()
{
    game_.swarm->animate();
    game_.spider->animate();
    game_.slug->animate();
    game_.wasp->animate();
    game_.butterfly->animate();
    game_.dragonfly->animate();
}

// True while the pointer is over the button; dings when it has just come over it.
bool AboutScreens::hoverButton(const HotItem& button, int x, int y, bool& hovered)
{
    bool over = button.contains(x, y);
    if (over && !hovered) playEffect(DingSample, DingChannel);
    hovered = over;
    return over;
}

void AboutScreens::update(int x, int y, bool leftButton, bool escape)
{
    for (const HotItem* button : {&BackButton, &OnButton}) {
        bool& hovered = button == &BackButton ? backHover_ : onHover_;
        if (hoverButton(*button, x, y, hovered) && leftButton && pressed_ == 0) pressed_ = button->code;
    }
    if (!leftButton && pressed_ != 0) {
        page += pressed_;
        pressed_ = 0;
    }
    if (page < 1 || page > AboutPages::Count || escape) running = false;
}

// Once the pages run out nothing more is drawn: the last page stays as it was.
void AboutScreens::draw(BITMAP* bmp, int x, int y)
{
    if (!AboutPages::title(page)) return;
    AboutPages::draw(bmp, page, game_);
    for (const HotItem* button : {&BackButton, &OnButton})
        if (button->contains(x, y)) magnifyRegion(bmp, button->X, button->Y, button->w, button->h);
    if (CursorPicture) draw_sprite(bmp, CursorPicture, x, y);
}

void runAboutScreens(GameObjects& game)
{
    AboutScreens about(game);
    waitForFireUp();
    // The menu does not use the tick counter: the cast animation starts from now.
    TickCounter = 0;
    MenuFocus focus;
    while (about.running && !quitRequested()) {
        for (int n = takeTicks(); n > 0; --n) about.tick();
        focus.update({&AboutScreens::BackButton, &AboutScreens::OnButton}, 1);  // Next first
        int x, y;
        MouseSeam::read(x, y);
        // Return and the pad's fire press the chosen button as a click does.
        about.update(x, y, MouseSeam::leftButton() || MenuFocus::takeDown(), HeldControls::keyDown(KEY_ESC));
        if (!frameDue() && about.running) {
            AboutPages::skipDraw(about.page, game);
            continue;
        }
        about.draw(BackBuffer, x, y);
        presentFrame();
    }
    while ((MouseSeam::leftButton() || MenuFocus::takeDown() || HeldControls::keyDown(KEY_ESC)) && !quitRequested())
        rest(1);
}
