// PauseScreen: the dimmed picture, the input rules and the music cross-fade.
#include "gameplay/PauseScreen.h"

#include "gameplay/GameSounds.h"
#include "gameplay/GameState.h"
#include "gameplay/HotItem.h"
#include "platform/BackBuffer.h"
#include "platform/FramePacer.h"
#include "platform/MouseSeam.h"
#include "platform/QuitSignal.h"
#include "platform/TickClock.h"
#include "player/Player.h"
#include "recording/RecordSeam.h"
#include "savedata/SettingsFile.h"
#include "text/TextFx.h"

PauseScreen::PauseScreen(bool escapeHeld) : escHeld_(escapeHeld), top_(RecordSeam::musicVolume(currentSettings().musicVolume)) {}

BITMAP* PauseScreen::makePicture(BITMAP* frame, const TextFx& text)
{
    BITMAP* picture = create_bitmap(frame->w, frame->h);
    blit(frame, picture, 0, 0, 0, 0, frame->w, frame->h);
    solid_mode();
    for (int y = 0; y < picture->h; ++y)
        for (int x = y % 2; x < picture->w; x += 2) putpixel(picture, x, y, 0);
    text.drawTitle(picture, "Paused", 0, 200, makecol(250, 250, 250));
    text.drawText(picture, "Fire to Continue", 0, 245);
    text.drawText(picture, "Escape to Quit", 0, 265);
    return picture;
}

GameState PauseScreen::input(bool fire, bool escape)
{
    if (fire) result_ = Playing;
    if (escape && !escHeld_) result_ = Menu;
    if (!escape) escHeld_ = false;
    return result_;
}

// The levels run up to the volume the game follows; what sounds is the same share of the setting
// (the two are one but in a replay of a game begun at another volume).
void PauseScreen::setVolumes()
{
    int heard = top_ == currentSettings().musicVolume ? level_ : level_ * currentSettings().musicVolume / top_;
    FMUSIC_SetMasterVolume(Sounds.pauseMusic, heard);
    FMUSIC_SetMasterVolume(Sounds.mainMusic, currentSettings().musicVolume - heard);
}

void PauseScreen::fadeInTick()
{
    if (level_ >= top_) return;
    if (--fadeCountdown_ != 0) return;
    ++level_;
    fadeCountdown_ = 3;
    setVolumes();
    if (level_ == top_) FMUSIC_SetPaused(Sounds.mainMusic, true);
}

bool PauseScreen::fadeBackTick()
{
    if (level_ <= 0) return false;
    if (--fadeCountdown_ == 0) {
        --level_;
        fadeCountdown_ = 3;
        setVolumes();
    }
    return level_ > 0;
}

GameState runPauseScreen(const TextFx& text, const Player& player)
{
    RecordSeam::beginLoop(RecordSeam::Pause);
    BITMAP* picture = PauseScreen::makePicture(backBuffer(), text);
    presentPicture(picture);
    FSOUND_SetPaused(FSOUND_ALL, true);
    FMUSIC_SetMasterVolume(Sounds.pauseMusic, 0);
    FMUSIC_PlaySong(Sounds.pauseMusic);
    TickCounter = 0;
    PauseScreen pause(RecordSeam::keyDown(KEY_ESC));
    GameState result = Paused;
    while (result == Paused && !quitRequested()) {
        result = pause.input(fireIsDown(), RecordSeam::keyDown(KEY_ESC));
        for (int n = takeTicks(); n > 0; --n) pause.fadeInTick();
    }
    if (result == Paused) result = Menu;  // a quit signal leaves as a quit to the menu does
    // The ticks of this wait are the fade-back's first.
    RecordSeam::beginLoop(RecordSeam::Resume);
    int waited = 0;
    while (RecordSeam::keyDown(KEY_ESC) && !quitRequested()) waited += takeTicks();
    FMUSIC_SetPaused(Sounds.mainMusic, false);
    bool fading = result == Playing && pause.level() > 0;
    while (fading && !quitRequested()) {
        for (int n = takeTicks() + waited; n > 0 && fading; --n) fading = pause.fadeBackTick();
        waited = 0;
    }
    FMUSIC_StopSong(Sounds.pauseMusic);
    FMUSIC_SetMasterVolume(Sounds.mainMusic, currentSettings().musicVolume);
    FSOUND_SetPaused(FSOUND_ALL, false);
    destroy_bitmap(picture);
    MouseSeam::place(player.x, player.y);
    return result;
}
