// FocusLoss: an atomic flag set by the library's display-switch-out callback.
#include "platform/FocusLoss.h"

#include <allegro.h>

#include <atomic>

namespace {

std::atomic<bool> focusLost{false};

void onSwitchOut()
{
    focusLost = true;
}

} // namespace

void FocusLoss::watch()
{
    if (!system_driver) return;
    remove_display_switch_callback(onSwitchOut);
    set_display_switch_callback(SWITCH_OUT, onSwitchOut);
}

bool FocusLoss::take()
{
    return focusLost.exchange(false);
}

void FocusLoss::clear()
{
    focusLost = false;
}

void FocusLoss::lost()
{
    onSwitchOut();
}
