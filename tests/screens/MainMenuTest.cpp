// Main menu: hover, ding, fire and Escape rules, and the magnifier.
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/GameObjects.h"
#include "gameplay/GameSounds.h"
#include "screens/MainMenu.h"
#include "tests/support/FontFixture.h"

namespace {

// Game objects holding only the fixture's text effects.
std::unique_ptr<GameObjects> textOnly(std::unique_ptr<TextFx>& text)
{
    auto game = std::make_unique<GameObjects>();
    game->text = std::move(text);
    return game;
}

// Members are built in declaration order: fonts first, then game takes the fixture's text effects,
// then menu binds to *game. Reordering them would hand textOnly an empty pointer or give menu a
// reference to an object not yet built.
class MainMenuTest : public ::testing::Test {
protected:
    FontFixture fonts;
    std::unique_ptr<GameObjects> game = textOnly(fonts.text);
    MainMenu menu{*game};
    // Counts plays of the ding sample since start-up, so each test compares against a count taken
    // before it acts rather than against zero.
    int dings() const { return effectPlayCount(Sounds.ding.sample); }
};

// Centre of a menu item's hover rectangle.
void centre(const HotItem& item, int& x, int& y)
{
    // Integer division rounds down, so an item with X 255 and w 63 gives x 286.
    x = item.X + item.w / 2;
    y = item.Y + item.h / 2;
}

TEST_F(MainMenuTest, HoverDingsOnceAndPlayNeedsFire)
{
    int x, y;
    centre(MainMenu::Items[0], x, y);
    int before = dings();
    // Five frames on the same item each return Menu, and only the first frame counts as an entry
    // and dings.
    for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(menu.update(x, y, false, false), Menu);
    EXPECT_EQ(dings(), before + 1);
    EXPECT_EQ(menu.hover(), NewGame);
    // Fire while hovering returns the hovered item's code rather than Menu.
    EXPECT_EQ(menu.update(x, y, true, false), NewGame);
}

TEST_F(MainMenuTest, MovingBetweenItemsAndComingBackDingsEachTime)
{
    int px, py, sx, sy;
    centre(MainMenu::Items[0], px, py);
    centre(MainMenu::Items[1], sx, sy);
    int before = dings();
    menu.update(px, py, false, false);
    menu.update(sx, sy, false, false);
    // (5, 5) is on no item, so hover returns to Menu and going back to Settings is a new entry:
    // PLAY, SETTINGS and SETTINGS again make three dings.
    menu.update(5, 5, false, false);
    EXPECT_EQ(menu.hover(), Menu);
    menu.update(sx, sy, false, false);
    EXPECT_EQ(dings(), before + 3);
}

TEST_F(MainMenuTest, HoverBoundsAreExclusive)
{
    const HotItem& play = MainMenu::Items[0];
    struct Case {
        int x, y;
        bool over;
    } cases[] = {
        {play.X, play.Y + 5, false}, {play.X + 1, play.Y + 5, true},
        {play.X + play.w, play.Y + 5, false}, {play.X + play.w - 1, play.Y + 5, true},
        {play.X + 5, play.Y, false}, {play.X + 5, play.Y + play.h, false},
    };
    // contains is strict on every side: X and X + w are both outside, and so are Y and Y + h,
    // while X + 1 and X + w - 1 are inside.
    for (const Case& c : cases) EXPECT_EQ(play.contains(c.x, c.y), c.over) << c.x << "," << c.y;
}

TEST_F(MainMenuTest, EscapeQuitsAnywhereAndQuitNeedsFire)
{
    int qx, qy, px, py;
    centre(MainMenu::Items[3], qx, qy);
    centre(MainMenu::Items[0], px, py);
    // Hovering Quit alone keeps the menu open, and only fire on it returns Quit. Escape returns
    // Quit with the pointer on Play or on no item.
    EXPECT_EQ(menu.update(qx, qy, false, false), Menu);
    EXPECT_EQ(menu.update(qx, qy, true, false), Quit);
    EXPECT_EQ(menu.update(px, py, false, true), Quit);
    EXPECT_EQ(menu.update(5, 5, false, true), Quit);
}

TEST_F(MainMenuTest, FireOnSettingsOrAboutOpensThatScreenAndHoverAloneNone)
{
    for (int i : {1, 2}) {
        int x, y;
        centre(MainMenu::Items[i], x, y);
        EXPECT_EQ(menu.update(x, y, false, false), Menu);
        EXPECT_EQ(menu.update(x, y, true, false), MainMenu::Items[i].code);
        // After fire, hover still reports the item that was fired.
        EXPECT_EQ(menu.hover(), MainMenu::Items[i].code);
    }
}

// Each source pixel gets its own colour, so a misplaced pixel cannot match by chance. The 20 x 10
// block at (30, 40) becomes 40 x 20 at (30, 35), keeping the left edge at 30 and the vertical
// centre at 45.
TEST(MagnifyRegion, DoublesTheRectangleKeepingLeftEdgeAndVerticalCentre)
{
    BITMAP* bmp = create_bitmap(100, 100);
    clear_to_color(bmp, 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) putpixel(bmp, 30 + x, 40 + y, makecol(x * 10, y * 20, 7));
    magnifyRegion(bmp, 30, 40, 20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            int expected = makecol(x * 10, y * 20, 7);
            // The top-left and bottom-right of each 2 x 2 block are checked. Column 29, left of
            // the block, must stay black.
            ASSERT_EQ(getpixel(bmp, 30 + 2 * x, 35 + 2 * y), expected);
            ASSERT_EQ(getpixel(bmp, 31 + 2 * x, 36 + 2 * y), expected);
        }
    EXPECT_EQ(getpixel(bmp, 29, 40), 0);
    destroy_bitmap(bmp);
}

} // namespace
