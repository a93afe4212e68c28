// PadInput: SDL's device events, the open controller and its buttons and axes as a PadState.
#include "platform/PadInput.h"

#include <SDL.h>

#include <cstdio>

#include "platform/HeldControls.h"
#include "platform/InputThread.h"
#include "platform/TestPad.h"

namespace {

// True between a successful start() and stop(); poll, lookRegularly and stop return at once
// without it.
bool started = false;
// Set only when registering lookFromThread succeeded, so lookRegularly registers it once and stop
// unregisters only what was registered.
bool looking = false;
SDL_GameController* openPad = nullptr;
// -1 while no pad is open; poll compares a removal event's device with it to tell whether the open
// pad left.
SDL_JoystickID openId = -1;

// The right trigger fires once pulled this far (of 32767).
const int TriggerPulled = 20000;

void openFirst()
{
    // Stops at the first joystick that is a game controller and opens; the others are skipped.
    for (int i = 0; i < SDL_NumJoysticks() && !openPad; ++i) {
        if (!SDL_IsGameController(i)) continue;
        openPad = SDL_GameControllerOpen(i);
        if (!openPad) continue;
        openId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(openPad));
        const char* name = SDL_GameControllerName(openPad);
        std::fprintf(stderr, "scolopendra: game pad %s taken\n", name ? name : "(no name)");
    }
}

void closeOpen()
{
    if (!openPad) return;
    SDL_GameControllerClose(openPad);
    openPad = nullptr;
    openId = -1;
    std::fprintf(stderr, "scolopendra: game pad let go\n");
}

void lookFromThread(int)
{
    PadInput::poll();
}

} // namespace

bool PadInput::start()
{
    if (started) return true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the game's own quit handler stays in charge
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "scolopendra: no game pad support (%s)\n", SDL_GetError());
        return false;
    }
    started = true;
    TestPad::start();  // only with SCOLO_TEST_PAD set
    openFirst();
    return true;
}

void PadInput::lookRegularly()
{
    if (!started || looking) return;
    looking = InputThread::registerFunc(lookFromThread) == 0;
}

void PadInput::poll()
{
    if (!started) return;
    TestPad::apply();
    SDL_Event event;
    SDL_PumpEvents();
    bool changed = false;
    // The range from added to remapped takes the device events; any of them marks a change, but
    // only the open pad's removal closes it, and openFirst runs only when nothing is open, so a
    // pad added while one is held waits until that one leaves.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_CONTROLLERDEVICEADDED, SDL_CONTROLLERDEVICEREMAPPED) > 0) {
        if (event.type == SDL_CONTROLLERDEVICEREMOVED && event.cdevice.which == openId) closeOpen();
        changed = true;
    }
    // Nobody reads the pads' own events (their state is read below): dropped so the queue stays short.
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_CONTROLLERBUTTONUP);
    if (changed && !openPad) openFirst();
    SDL_GameControllerUpdate();
    // With no pad open an all-released state is handed on, so a button held when the pad was
    // pulled out counts as let go.
    HeldControls::setPad(openPad ? read(openPad) : PadState());
}

void PadInput::stop()
{
    if (!started) return;
    if (looking) InputThread::unregisterFunc(lookFromThread);
    looking = false;
    closeOpen();
    TestPad::stop();
    // Handed on before the subsystem shuts down, so nothing stays down in HeldControls after stop.
    HeldControls::setPad(PadState());
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started = false;
}

bool PadInput::connected() { return openPad != nullptr; }

PadState PadInput::read(SDL_GameController* pad)
{
    auto button = [pad](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(pad, b) != 0; };
    PadState s;
    s.stickX = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    s.stickY = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    // Right minus left: both held give 0, and right alone gives +1.
    s.padX = (button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) ? 1 : 0) - (button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) ? 1 : 0);
    s.padY = (button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) ? 1 : 0) - (button(SDL_CONTROLLER_BUTTON_DPAD_UP) ? 1 : 0);
    s.fire = button(SDL_CONTROLLER_BUTTON_A) ||
             SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > TriggerPulled;
    s.back = button(SDL_CONTROLLER_BUTTON_BACK) || button(SDL_CONTROLLER_BUTTON_B);
    s.start = button(SDL_CONTROLLER_BUTTON_START);
    return s;
}
