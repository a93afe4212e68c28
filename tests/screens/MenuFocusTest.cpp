// Choosing items without a mouse: the first arrow press picks the screen's first choice, the next
// ones the nearest item that way on the menu, the settings screen and the about pages; a press puts
// the pointer on its item's centre, once per press.
#include "savedata/SettingsFile.h"
#include "screens/MenuFocus.h"

#include <gtest/gtest.h>

#include "platform/MouseSeam.h"
#include "screens/AboutScreens.h"
#include "screens/MainMenu.h"
#include "screens/SettingsScreen.h"

namespace {

std::vector<const HotItem*> menuItems()
{
    return {&MainMenu::Items[0], &MainMenu::Items[1], &MainMenu::Items[2], &MainMenu::Items[3]};
}

std::vector<const HotItem*> settingsItems()
{
    std::vector<const HotItem*> items;
    for (const HotItem& option : SettingsScreen::Options) items.push_back(&option);
    return items;
}

// The code of the item chosen from the pointer at (x, y) (the about pages' first choice is Next).
int chosen(const std::vector<const HotItem*>& items, int x, int y, int dx, int dy)
{
    int i = MenuFocus::next(items, items.size() == 2 ? 1 : 0, x, y, dx, dy);
    return i < 0 ? 0 : items[std::size_t(i)]->code;
}

TEST(MenuFocusTest, TheArrowsChooseTheNearestItemThatWay)
{
    struct Case {
        const char* what;
        std::vector<const HotItem*> items;
        int x, y, dx, dy;
        int code;  // 0: stays
    } cases[] = {
        {"menu: from nowhere down", menuItems(), 100, 300, 0, 1, NewGame},
        {"menu: from nowhere up", menuItems(), 320, 479, 0, -1, NewGame},
        {"settings: from nowhere", settingsItems(), 311, 292, 0, 1, 1},
        {"about: from nowhere left", {&AboutScreens::BackButton, &AboutScreens::OnButton}, 320, 240, -1, 0, +1},
        {"menu: PLAY down", menuItems(), 286, 232, 0, 1, Settings},
        {"menu: SETTINGS down", menuItems(), 311, 292, 0, 1, About},
        {"menu: QUIT up", menuItems(), 286, 412, 0, -1, About},
        {"menu: QUIT down stays", menuItems(), 286, 412, 0, 1, 0},
        {"menu: PLAY sideways stays", menuItems(), 286, 232, 1, 0, 0},
        {"settings: music Off down", settingsItems(), 305, 53, 0, 1, 2},
        {"settings: music Maximum down", settingsItems(), 325, 149, 0, 1, 6},
        {"settings: currentSettings().windowed down", settingsItems(), 332, 389, 0, 1, 13},
        {"settings: currentSettings().windowed right", settingsItems(), 332, 389, 1, 0, 13},
        {"settings: Exit up", settingsItems(), 585, 459, 0, -1, 12},
        {"about: Back right", {&AboutScreens::BackButton, &AboutScreens::OnButton}, 30, 459, 1, 0, +1},
        {"about: Next left", {&AboutScreens::BackButton, &AboutScreens::OnButton}, 585, 459, -1, 0, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.code, chosen(c.items, c.x, c.y, c.dx, c.dy)) << c.what;
}

TEST(MenuFocusTest, APressPutsThePointerOnTheItemOncePerPress)
{
    MouseSeam::resetRecord();
    MenuFocus focus;
    focus.update(menuItems());
    EXPECT_EQ(0, MouseSeam::placeCount());
    key[KEY_DOWN] = 1;
    focus.update(menuItems());
    focus.update(menuItems());  // held: no second move
    key[KEY_DOWN] = 0;
    EXPECT_EQ(1, MouseSeam::placeCount());
    EXPECT_EQ(255 + 63 / 2, MouseSeam::placedX());
    EXPECT_EQ(220 + 24 / 2, MouseSeam::placedY());
    focus.update(menuItems());
    key[KEY_S] = 1;
    focus.update(menuItems());
    key[KEY_S] = 0;
    EXPECT_EQ(2, MouseSeam::placeCount());
}

} // namespace
