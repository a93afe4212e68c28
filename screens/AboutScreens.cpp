// AboutScreens: cast set-up, the page buttons and the screen's passes.
#include "screens/AboutScreens.h"

#include "field/MushroomField.h"
#include "gameplay/GameObjects.h"
#include "gameplay/GameSounds.h"
#include "gameplay/Roster.h"
#include "gameplay/SharedPictures.h"
#include "pede/PedeSwarm.h"
#include "platform/HeldControls.h"
#include "platform/MouseSeam.h"
#include "platform/QuitSignal.h"
#include "platform/TickClock.h"
#include "screens/AboutPages.h"
#include "screens/MenuFocus.h"

const HotItem AboutScreens::BackButton = {"", 10, 450, 10, 450, 40, 18, -1};
const HotItem AboutScreens::OnButton = {"", 565, 450, 565, 450, 40, 18, +1};

// The next wave start sets every one of these up for play again.
AboutScreens::AboutScreens(GameObjects& game) : game_(game)
{
    game.swarm->placeInCast();
    for (Creature* creature : game.roster->inOrder(Roster::CastOrder)) creature->placeInCast();
    game.field->placeInCast();
}

void AboutScreens::tick()
{
    game_.swarm->animate();
    for (Creature* creature : game_.roster->inOrder(Roster::CastOrder)) creature->animate();
}

// True while the pointer is over the button; dings when it has just come over it.
bool AboutScreens::hoverButton(const HotItem& button, int x, int y, bool& hovered)
{
    bool over = button.contains(x, y);
    if (over && !hovered) playEffect(Sounds.ding);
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
    if (SharedPictures::cursor()) draw_sprite(bmp, SharedPictures::cursor(), x, y);
}

bool AboutScreens::pass()
{
    if (phase_ == Phase::WaitUp) {
        if (fireIsDown() && !quitRequested()) return true;
        // The menu does not use the tick counter: the cast animation starts from now.
        TickCounter = 0;
        phase_ = Phase::Running;
    }
    if (phase_ == Phase::Running) {
        if (running && !quitRequested()) {
            for (int n = takeClockTicks(); n > 0; --n) {
                tick();
                AboutPages::stepCast(page, game_);
            }
            focus_.update({&BackButton, &OnButton}, 1);  // Next first
            MouseSeam::readLive(x_, y_);
            // Return and the pad's fire press the chosen button as a click does.
            update(x_, y_, MouseSeam::leftButtonLive() || MenuFocus::takeDown(), HeldControls::keyDown(KEY_ESC, false));
            return true;
        }
        phase_ = Phase::Release;
    }
    return (MouseSeam::leftButtonLive() || MenuFocus::takeDown() || HeldControls::keyDown(KEY_ESC, false)) &&
           !quitRequested();
}

void AboutScreens::draw(BITMAP* frame)
{
    if (phase_ != Phase::WaitUp) draw(frame, x_, y_);
}
