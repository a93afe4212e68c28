// Startup: start-up steps in their fixed order, and shut-down.
#include "app/Startup.h"

#include <allegro.h>

#include "gameplay/GameSounds.h"
#include "gameplay/SharedPictures.h"
#include "gameplay/StatusBar.h"
#include "platform/Assets.h"
#include "platform/BackBuffer.h"
#include "platform/DisplayMode.h"
#include "platform/FramePacer.h"
#include "platform/HeldControls.h"
#include "platform/InputThread.h"
#include "platform/PadInput.h"
#include "platform/QuitSignal.h"
#include "platform/TickClock.h"
#include "savedata/SettingsFile.h"
#include "sound/SoundLib.h"
#include "text/TextFx.h"

void initGraphics()
{
    holdQuitSignals();
    InputThread::install();
    if (allegro_init() != 0) Assets::noDisplay();
    installQuitSignal();  // allegro_init put its own handlers in place; ours only set a flag
    int depth = desktop_color_depth();
    // desktop_color_depth gives 0 when it cannot tell, so 32-bit colour is used then.
    set_color_depth(depth != 0 ? depth : 32);
    // The flag is set before the window is tried and cleared only if the full-screen fallback is
    // used, so the settings always match the mode that opened.
    currentSettings().windowed = true;
    if (!DisplayMode::open(true, set_gfx_mode)) {
        currentSettings().windowed = false;
        if (!DisplayMode::open(false, set_gfx_mode)) Assets::noDisplay();
    }
    install_keyboard();
    HeldControls::listen();
    install_mouse();
    if (PadInput::start()) PadInput::lookRegularly();
    DisplayMode::holdMouse();
    // The timer is installed last, after the display and every input device.
    install_timer();
}

void startUp(GameObjects& game)
{
    // Settings come first, since the desktop-switch callback and the volumes below read them.
    readSettings();
    // The window manager's own full screen is kept as the settings screen's choice is.
    DisplayMode::onDesktopSwitch([](bool windowed) {
        currentSettings().windowed = windowed;
        writeSettings();
    });
    pacePresents(get_refresh_rate());
    // Sound is opened before the game's sounds load, and those must load before their volumes are
    // set.
    FSOUND_Init(44100, 1024, 0);
    loadGameSounds();
    FSOUND_SetSFXMasterVolume(currentSettings().sfxVolume);
    FMUSIC_SetMasterVolume(Sounds.mainMusic, currentSettings().musicVolume);
    StatusBar::load();
    game.create();
    installTickTimer();
    createBackBuffer();
    SharedPictures::load();
    // show_mouse(nullptr) hides Allegro's own pointer.
    show_mouse(nullptr);
}

void shutDown(GameObjects& game)
{
    // Pictures and objects go before the sound library closes, and the display is released near
    // the end.
    destroyBackBuffer();
    SharedPictures::free();
    game.destroy();
    StatusBar::free();
    FSOUND_Close();
    PadInput::stop();
    DisplayMode::release();
    // Empties the keyboard buffer so no leftover keypresses remain.
    clear_keybuf();
}
