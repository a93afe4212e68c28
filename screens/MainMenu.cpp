// MainMenu: building the menu picture, the hover and fire rules, and the menu's passes.
#include "screens/MainMenu.h"

#include "gameplay/GameObjects.h"
#include "gameplay/GameSounds.h"
#include "gameplay/GameState.h"
#include "gameplay/SharedPictures.h"
#include "platform/FramePacer.h"
#include "platform/HeldControls.h"
#include "platform/MouseSeam.h"
#include "platform/QuitSignal.h"
#include "platform/ScreenSize.h"
#include "text/TextFx.h"

// Each item's code is the GameState that update returns when the item is fired on.
const HotItem MainMenu::Items[4] = {
    {"PLAY", 260, 220, 255, 220, 63, 24, NewGame},
    {"SETTINGS", 260, 280, 255, 280, 113, 24, Settings},
    {"ABOUT", 260, 340, 255, 340, 85, 24, About},
    {"QUIT", 260, 400, 255, 400, 63, 24, Quit},
};

MainMenu::MainMenu(GameObjects& game)
{
    // The picture is built once here; each pass only blits it and adds the magnified item and the
    // pointer.
    const TextFx& text = *game.text;
    picture_ = create_bitmap(screenW(), screenH());
    clear_to_color(picture_, 0);
    if (SharedPictures::title()) draw_sprite(picture_, SharedPictures::title(), (screenW() - SharedPictures::title()->w) / 2, 10);
    for (const HotItem& item : Items) text.drawHeading(picture_, item.text, item.textX, item.textY);
}

MainMenu::~MainMenu()
{
    destroy_bitmap(picture_);
}

const HotItem* MainMenu::hovered() const
{
    for (const HotItem& item : Items)
        if (item.code == hover_) return &item;
    return nullptr;
}

GameState MainMenu::update(int x, int y, bool fire, bool escape)
{
    GameState result = Menu;
    bool over = false;
    // Every item is checked, so the last one containing the pointer wins. The ding plays only when
    // the pointer enters an item other than the hovered one.
    for (const HotItem& item : Items) {
        if (!item.contains(x, y)) continue;
        over = true;
        if (hover_ != item.code) playEffect(Sounds.ding);
        result = static_cast<GameState>(item.code);
        hover_ = item.code;
    }
    // Off all items, hover_ goes back to Menu, so coming back onto the same item dings again.
    if (!over) hover_ = Menu;
    if (!fire) result = Menu;
    // Escape gives Quit even without fire. For example, the pointer on ABOUT gives Menu with fire
    // up and About with fire down.
    if (escape) result = Quit;
    return result;
}

void MainMenu::draw(BITMAP* bmp, int x, int y) const
{
    blit(picture_, bmp, 0, 0, 0, 0, screenW(), screenH());
    if (const HotItem* item = hovered()) magnifyRegion(bmp, item->X, item->Y, item->w, item->h);
    if (SharedPictures::cursor()) draw_sprite(bmp, SharedPictures::cursor(), x, y);
}

bool MainMenu::pass()
{
    if (quitRequested()) {
        result_ = Quit;
        return false;
    }
    // Once PLAY or QUIT is chosen, the menu keeps running until fire is let go, then ends with
    // result_ kept. A quit by Escape waits only for fire, not for Escape.
    if (releasing_) return fireIsDown();
    // The arrows move the pointer before it is read, so a press takes effect in the same pass.
    focus_.update({&Items[0], &Items[1], &Items[2], &Items[3]});
    MouseSeam::readLive(x_, y_);
    // steadyMicros / 1000 gives the milliseconds that the attract watch counts in.
    if (attract_.due(x_, y_, anyButtonOrKey(), long(FramePacer::steadyMicros() / 1000))) {
        result_ = Attract;
        return false;
    }
    result_ = update(x_, y_, fireIsDown(), HeldControls::keyDown(KEY_ESC, false));
    // These screens end the menu at once, while fire is still down.
    if (result_ == Settings || result_ == About) return false;  // that screen waits for fire to go up
    releasing_ = result_ != Menu;
    return true;
}

void MainMenu::draw(BITMAP* frame)
{
    draw(frame, x_, y_);
}

// Only the result and the release wait are cleared; the hover and the attract watch go on as they
// were.
void MainMenu::resume()
{
    result_ = Menu;
    releasing_ = false;
}
