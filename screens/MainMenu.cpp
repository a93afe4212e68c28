// MainMenu: building the menu picture, the hover and fire rules, and the frame loop.
#include "screens/MainMenu.h"

#include "gameplay/GameObjects.h"
#include "gameplay/GameSounds.h"
#include "gameplay/GameState.h"
#include "gameplay/SharedPictures.h"
#include "platform/BackBuffer.h"
#include "platform/FramePacer.h"
#include "platform/HeldControls.h"
#include "platform/MouseSeam.h"
#include "platform/QuitSignal.h"
#include "platform/ScreenSize.h"
#include "screens/AboutScreens.h"
#include "screens/AttractMode.h"
#include "screens/MenuFocus.h"
#include "screens/SettingsScreen.h"
#include "text/TextFx.h"

const HotItem MainMenu::Items[4] = {
    {"PLAY", 260, 220, 255, 220, 63, 24, NewGame},
    {"SETTINGS", 260, 280, 255, 280, 113, 24, Settings},
    {"ABOUT", 260, 340, 255, 340, 85, 24, About},
    {"QUIT", 260, 400, 255, 400, 63, 24, Quit},
};

namespace {

// The settings and about screens run from here and come back to the menu unchanged.
void runMenuScreen(int code, GameObjects& game)
{
    if (code == Settings) runSettingsScreen(*game.text);
    if (code == About) runAboutScreens(game);
}

} // namespace

MainMenu::MainMenu(GameObjects& game) : runScreen(runMenuScreen), game_(game)
{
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
    for (const HotItem& item : Items) {
        if (!item.contains(x, y)) continue;
        over = true;
        if (hover_ != item.code) playEffect(Sounds.ding);
        if (item.code == NewGame || item.code == Quit)
            result = static_cast<GameState>(item.code);
        else if (fire)
            runScreen(item.code, game_);
        hover_ = item.code;
    }
    if (!over) hover_ = Menu;
    if (!fire) result = Menu;
    if (escape) result = Quit;
    return result;
}

void MainMenu::draw(BITMAP* bmp, int x, int y) const
{
    blit(picture_, bmp, 0, 0, 0, 0, screenW(), screenH());
    if (const HotItem* item = hovered()) magnifyRegion(bmp, item->X, item->Y, item->w, item->h);
    if (SharedPictures::cursor()) draw_sprite(bmp, SharedPictures::cursor(), x, y);
}

GameState runMainMenu(GameObjects& game, const ScoreTable& best10)
{
    MainMenu menu(game);
    AttractMode attract;
    MenuFocus focus;
    GameState result = Menu;
    while (result == Menu && !quitRequested()) {
        rest(1);
        focus.update({&MainMenu::Items[0], &MainMenu::Items[1], &MainMenu::Items[2], &MainMenu::Items[3]});
        int x, y;
        MouseSeam::readLive(x, y);
        if (attract.due(x, y, anyButtonOrKey(), long(FramePacer::steadyMicros() / 1000))) {
            AttractMode::run(game, best10);
            continue;
        }
        result = menu.update(x, y, fireIsDown(), HeldControls::keyDown(KEY_ESC, false));
        if (!frameDue() && result == Menu) continue;
        menu.draw(backBuffer(), x, y);
        presentFrame();
    }
    waitForFireUp();
    return quitRequested() ? Quit : result;
}
