// Startup: start-up steps in their fixed order, the opening caption, and shut-down.
#include "shell/Startup.h"

#include <allegro.h>

#include "shell/Assets.h"
#include "shell/DisplayMode.h"
#include "shell/FramePacer.h"
#include "shell/GameSounds.h"
#include "shell/Globals.h"
#include "shell/InputThread.h"
#include "shell/PadInput.h"
#include "shell/QuitSignal.h"
#include "shell/SettingsFile.h"
#include "shell/TickClock.h"
#include "sound/SoundLib.h"
#include "text/TextFx.h"

void initGraphics()
{
    // Called first, before the input thread or any Allegro handler is installed.
    holdQuitSignals();
    InputThread::install();
    if (allegro_init() != 0) Assets::noDisplay();
    installQuitSignal();  // allegro_init put its own handlers in place; ours only set a flag
    int depth = desktop_color_depth();
    // A depth of 0 means the desktop's is unknown; 32 bits is used then.
    set_color_depth(depth != 0 ? depth : 32);
    // A window is tried first and full screen only when none opens; Windowed tells readSettings
    // later which one succeeded.
    Windowed = true;
    if (!DisplayMode::open(true, set_gfx_mode)) {
        Windowed = false;
        if (!DisplayMode::open(false, set_gfx_mode)) Assets::noDisplay();
    }
    install_keyboard();
    install_mouse();
    if (PadInput::start()) PadInput::lookRegularly();
    DisplayMode::holdMouse();
    install_timer();
}

static void loadSharedPictures()
{
    GrassPicture = Assets::loadPicture("grass.pcx");
    TitlePicture = Assets::loadPicture("title.pcx");
    TickPicture = Assets::loadPicture("tick.pcx");
    ScoloBackground = Assets::loadPicture("scoloBGBlack.pcx");
    SpiderBackground = Assets::loadPicture("spiderBGBlack.pcx");
    CursorPicture = Assets::loadPicture("cursor.pcx");
}

void startUp(GameObjects& game)
{
    // Settings come first: they may switch to full screen, and the volumes they read are used
    // below.
    readSettings();
    pacePresents(get_refresh_rate());
    BarColour = makecol(200, 200, 200);
    FSOUND_Init(44100, 1024, 0);
    loadGameSounds();
    // The volumes are set after the sounds are loaded, since MainMusic must exist by then.
    FSOUND_SetSFXMasterVolume(SfxVolume);
    FMUSIC_SetMasterVolume(MainMusic, MusicVolume);
    // BarColour must be set before the font is built in it.
    AlphaFont = TextFx::buildAlphaFont("tahoma.pcx", BarColour);
    game.create();
    installTickTimer();
    BackBuffer = create_bitmap(screenW(), screenH());
    loadSharedPictures();
    show_mouse(nullptr);
}

void showOpeningCaption(GameObjects& game)
{
    game.text->addCaption("A Game by Quorvant", 250, 240, 255, true);
    // Zeroed so the caption starts with no ticks pending from start-up.
    TickCounter = 0;
    bool running = true;
    while (running && !quitRequested()) {
        // One frame per refresh gathers about 16 ticks; n ticks give ceil(n / 3) caption steps
        // (the rest is dropped), so the caption steps about once per 3 ms.
        waitForFrame();
        // Stepping stops as soon as update returns false, and the outer loop ends once this frame
        // has been shown.
        for (int n = takeTicks(); n > 0 && running; n -= 3) running = game.text->update();
        clear_to_color(BackBuffer, 0);
        game.text->draw(BackBuffer);
        presentFrame();
    }
}

void shutDown(GameObjects& game)
{
    // Each pointer is nulled after its bitmap is destroyed, so none is left pointing at freed
    // memory.
    for (BITMAP** b : {&BackBuffer, &GrassPicture, &TitlePicture, &TickPicture, &ScoloBackground,
                       &SpiderBackground, &CursorPicture}) {
        if (*b) destroy_bitmap(*b);
        *b = nullptr;
    }
    game.destroy();
    if (AlphaFont) destroy_font(AlphaFont);
    AlphaFont = nullptr;
    FSOUND_Close();
    PadInput::stop();
    DisplayMode::release();
    clear_keybuf();
}
