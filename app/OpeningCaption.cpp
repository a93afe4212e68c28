// OpeningCaption: the caption's fade and its picture.
#include "app/OpeningCaption.h"

#include "platform/QuitSignal.h"
#include "platform/TickClock.h"
#include "text/TextFx.h"

OpeningCaption::OpeningCaption(TextFx& text) : text_(text)
{
    text_.addCaption("A Game by Quorvant", 250, 240, 255, true);
    TickCounter = 0;
}

// A quit request ends the caption at once, whether or not the fade has finished.
bool OpeningCaption::pass()
{
    if (quitRequested()) return false;
    // Ticks pile up in carry_ and each whole 3 make one fade step, with the rest kept for the next
    // pass. Carry 2 plus 7 new ticks gives three steps and carry 0. The loop also stops once
    // update reports the fade done.
    for (carry_ += takeClockTicks(); carry_ >= 3 && fading_; carry_ -= 3) fading_ = text_.update();
    return fading_;
}

void OpeningCaption::draw(BITMAP* frame)
{
    // The frame is cleared each time, so only the caption's current picture shows.
    clear_to_color(frame, 0);
    text_.draw(frame);
}
