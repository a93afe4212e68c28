// SettingsScreen: the option table, its entry and fire actions, the layout and its passes.
#include "screens/SettingsScreen.h"

#include "gameplay/GameSounds.h"
#include "gameplay/SharedPictures.h"
#include "platform/DisplaySwitch.h"
#include "platform/HeldControls.h"
#include "platform/MouseSeam.h"
#include "platform/QuitSignal.h"
#include "savedata/SettingsFile.h"
#include "screens/MenuFocus.h"
#include "text/TextFx.h"

namespace {

const int Levels[5] = {0, 64, 128, 192, 255};
const int MusicOff = 1;
const int EffectsOff = 6;
const int FullScreenOption = 11;
const int WindowedOption = 12;
const int ExitOption = 13;
const int TickX = 265;

bool musicRow(int code) { return code >= 1 && code <= 5; }
bool effectRow(int code) { return code >= 6 && code <= 10; }

} // namespace

const HotItem SettingsScreen::Options[13] = {
    {"Off", 290, 44, 290, 44, 30, 18, 1},
    {"Soft", 290, 68, 290, 68, 40, 18, 2},
    {"Normal", 290, 92, 290, 92, 55, 18, 3},
    {"Loud", 290, 116, 290, 116, 40, 18, 4},
    {"Maximum", 290, 140, 290, 140, 70, 18, 5},
    {"Off", 290, 200, 290, 200, 30, 18, 6},
    {"Soft", 290, 224, 290, 224, 40, 18, 7},
    {"Normal", 290, 248, 290, 248, 55, 18, 8},
    {"Loud", 290, 272, 290, 272, 40, 18, 9},
    {"Maximum", 290, 296, 290, 296, 70, 18, 10},
    {"Full Screen", 290, 356, 290, 356, 85, 18, FullScreenOption},
    {"Windowed", 290, 380, 290, 380, 85, 18, WindowedOption},
    {"Exit", 570, 450, 570, 450, 30, 18, ExitOption},
};

int SettingsScreen::levelOf(int code)
{
    if (musicRow(code)) return Levels[code - 1];
    if (effectRow(code)) return Levels[code - 6];
    return 0;
}

bool SettingsScreen::isCurrent(int code)
{
    if (musicRow(code)) return currentSettings().musicVolume == levelOf(code);
    if (effectRow(code)) return currentSettings().sfxVolume == levelOf(code);
    if (code == FullScreenOption) return !currentSettings().windowed;
    if (code == WindowedOption) return currentSettings().windowed;
    return false;
}

SettingsScreen::SettingsScreen(const TextFx* text) : text_(text)
{
    for (const HotItem& option : Options) items_.push_back(&option);
    setMaster(currentSettings().sfxVolume);
}

void SettingsScreen::setMaster(int volume)
{
    master_ = volume;
    FSOUND_SetSFXMasterVolume(volume);
}

// The hover has just moved onto the option: a volume dings at its own level as a preview; the
// Off options are silent.
void SettingsScreen::enter(int code)
{
    if (code == MusicOff || code == EffectsOff) return;
    if (musicRow(code) || effectRow(code)) setMaster(levelOf(code));
    playEffect(Sounds.ding);
}

// Fire down on Full Screen or Windowed switches, also when the press began elsewhere and was
// dragged onto it; the switch then blocks the press (update), so a mode that cannot be set is not
// tried again on every frame the button stays down.
void SettingsScreen::fire(int code, bool leftButton)
{
    if (musicRow(code)) currentSettings().musicVolume = levelOf(code);
    if (effectRow(code)) currentSettings().sfxVolume = levelOf(code);
    if (code == FullScreenOption && currentSettings().windowed) switchDisplay(false);
    if (code == WindowedOption && !currentSettings().windowed) switchDisplay(true);
    if (code == ExitOption && leftButton) running = false;
}

// A new mode puts the library's pointer back in the middle of the screen: it goes back onto the
// option, and the press that switched does nothing more until it is released.
void SettingsScreen::switchDisplay(bool windowed)
{
    currentSettings().windowed = DisplaySwitch::change(windowed) ? windowed : !windowed;
    const HotItem& option = Options[(windowed ? WindowedOption : FullScreenOption) - 1];
    MouseSeam::place(option.X + option.w / 2, option.Y + option.h / 2);
    fireBlocked_ = true;
}

void SettingsScreen::update(int x, int y, bool leftButton, bool space, bool escape)
{
    const bool fireDown = leftButton || space;
    if (!fireDown) fireBlocked_ = false;
    bool over = false;
    for (const HotItem& option : Options) {
        if (!option.contains(x, y)) continue;
        over = true;
        if (hover_ != option.code) enter(option.code);
        hover_ = option.code;
        if (fireDown && !fireBlocked_) fire(option.code, leftButton);
    }
    if (!over) {
        hover_ = 0;
        setMaster(currentSettings().sfxVolume);  // ends any preview
    }
    if (space || escape) running = false;
}

void SettingsScreen::draw(BITMAP* bmp, const TextFx& text, int x, int y) const
{
    clear_to_color(bmp, 0);
    text.drawTitle(bmp, "Settings", 10, 10, makecol(250, 250, 250));
    text.drawHeading(bmp, "Music", 190, 88);
    for (const HotItem& option : Options) {
        if (option.code == EffectsOff) text.drawHeading(bmp, "Sound FX", 150, 244);
        if (option.code == FullScreenOption) text.drawHeading(bmp, "Play Area", 150, 360);
        text.drawText(bmp, option.text, option.textX, option.textY);
        if (isCurrent(option.code) && SharedPictures::tick()) draw_sprite(bmp, SharedPictures::tick(), TickX, option.Y - 4);
        if (option.code == hover_) magnifyRegion(bmp, option.X, option.Y, option.w, option.h);
    }
    if (SharedPictures::cursor()) draw_sprite(bmp, SharedPictures::cursor(), x, y);
}

void SettingsScreen::leave()
{
    setMaster(currentSettings().sfxVolume);
    FMUSIC_SetMasterVolume(Sounds.mainMusic, currentSettings().musicVolume);
    writeSettings();
}

bool SettingsScreen::pass()
{
    if (phase_ == Phase::WaitUp) {
        if (fireIsDown() && !quitRequested()) return true;
        phase_ = Phase::Running;
    }
    if (phase_ == Phase::Running) {
        if (running && !quitRequested()) {
            focus_.update(items_);
            MouseSeam::readLive(x_, y_);
            // Return and the pad's fire take the chosen option as a click does.
            update(x_, y_, MouseSeam::leftButtonLive() || MenuFocus::takeDown(), HeldControls::held(KEY_SPACE),
                   HeldControls::keyDown(KEY_ESC, false));
            return true;
        }
        leave();
        phase_ = Phase::Release;
    }
    // Space and Escape must be up before the menu reads them again: Escape would quit the game,
    // Space on SETTINGS would open this screen again.
    return (fireIsDown() || HeldControls::keyDown(KEY_ESC, false)) && !quitRequested();
}

void SettingsScreen::draw(BITMAP* frame)
{
    if (text_ && phase_ != Phase::WaitUp) draw(frame, *text_, x_, y_);
}
