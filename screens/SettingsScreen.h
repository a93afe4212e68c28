// SettingsScreen: music volume, effect volume and display mode chosen with the mouse; hovering a
// volume dings at that level as a preview; leaving writes settings.bin.
#pragma once

#include <allegro.h>

#include <vector>

#include "gameplay/HotItem.h"
#include "gameplay/LoopState.h"
#include "screens/MenuFocus.h"

class TextFx;

class SettingsScreen : public LoopState {
public:
    // Codes 1-5 the music row, 6-10 the effect row (Off, Soft, Normal, Loud, Maximum), 11 Full
    // Screen, 12 Windowed, 13 Exit.
    static const HotItem Options[13];
    // The volume an option of either volume row stands for.
    static int levelOf(int code);

    // Starts with the effects at SfxVolume and nothing hovered; text draws it (none: tests that
    // only drive its rules).
    explicit SettingsScreen(const TextFx* text = nullptr);

    // One pass: it starts once the fire that opened it is let go; the arrows' focus, the pointer
    // and the rules; once left, settings.bin is written and the pass waits for fire and Escape to
    // be let go (the menu would take them as its own).
    bool pass() override;
    void draw(BITMAP* frame) override;

    // One frame of input with the pointer at (x, y): the hovered option's entry action when the
    // hover changes to it, its fire action, and leaving on Exit, Space or Escape.
    void update(int x, int y, bool leftButton, bool space, bool escape);
    // The screen as it stands: texts, ticks on the current settings, the hovered option magnified,
    // the pointer at (x, y).
    void draw(BITMAP* bmp, const TextFx& text, int x, int y) const;
    // The effects back at SfxVolume, the music at MusicVolume, settings.bin written.
    void leave();

    // The option's setting is the current one (it carries the tick).
    static bool isCurrent(int code);
    int hover() const { return hover_; }
    // The effect master volume as last set here (a preview level while one is hovered).
    int masterVolume() const { return master_; }
    bool running = true;

private:
    void setMaster(int volume);
    void enter(int code);
    void fire(int code, bool leftButton);
    void switchDisplay(bool windowed);

    enum class Phase { WaitUp, Running, Release };

    const TextFx* text_;
    Phase phase_ = Phase::WaitUp;
    MenuFocus focus_;
    std::vector<const HotItem*> items_;
    int x_ = 0;
    int y_ = 0;
    int hover_ = 0;
    int master_ = 0;
    bool fireBlocked_ = false;  // the press that switched the display is still down
};
