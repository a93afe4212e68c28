// About screens on the real game objects: the cast in place, paging on release, Escape, the
// button dings, the three pages as drawn, and a game after the pages playing as one without them.
#include <fstream>
#include <sstream>
#include <string>

#include "creatures/Butterfly.h"
#include "creatures/Dragonfly.h"
#include "creatures/Slug.h"
#include "creatures/Spider.h"
#include "creatures/Wasp.h"
#include "gameplay/GameRun.h"
#include "gameplay/GameSounds.h"
#include "gameplay/Roster.h"
#include "screens/AboutPages.h"
#include "screens/AboutScreens.h"
#include "tests/gameplay/GameFixture.h"
#include "tests/support/PixelScan.h"

namespace {

// Adds a 640 by 480 scratch bitmap, made for each test and freed in the destructor. Helpers feed
// AboutScreens::update one frame at a time, with the pointer on a button's centre or at (320, 30),
// away from both buttons.
class AboutScreensTest : public GameFixture {
protected:
    AboutScreensTest() { bmp = create_bitmap(640, 480); }
    ~AboutScreensTest() override { destroy_bitmap(bmp); }

    // One frame with the pointer in the middle of a button, or away from both.
    void on(AboutScreens& about, const HotItem& button, bool left, bool escape = false)
    {
        // The centre comes from integer halving, so a button 80 wide at X 10 is aimed at x 50.
        about.update(button.X + button.w / 2, button.Y + button.h / 2, left, escape);
    }
    void away(AboutScreens& about, bool left = false, bool escape = false) { about.update(320, 30, left, escape); }
    // A click on a button: down for three frames, then up.
    void click(AboutScreens& about, const HotItem& button)
    {
        // Paging happens on the release, so the three held frames change nothing by themselves;
        // the fourth frame, with the left button up, is what turns the page.
        for (int i = 0; i < 3; ++i) on(about, button, true);
        on(about, button, false);
    }
    // Measures only what the last draw into the shared bitmap left there, so each check must
    // follow the draw it means to test.
    int litIn(int x, int y, int w, int h) { return litPixelsIn(bmp, x, y, w, h); }

    // Created in the constructor and destroyed in the destructor; every drawing test reuses it
    // across pages, so each draw has to cover what the one before left behind.
    BITMAP* bmp;
};

TEST_F(AboutScreensTest, CastSetUpPlacesTheChainAndTheFourCells)
{
    AboutScreens about(game);
    // Building AboutScreens is what puts the cast into the game: one five-segment chain at (230,
    // 104) and four field cells, the first a mushroom.
    ASSERT_EQ(game.swarm->chains.size(), 1u);
    const PedeChain& chain = game.swarm->chains.front();
    EXPECT_EQ(chain.x, 230);
    EXPECT_EQ(chain.y, 104);
    EXPECT_EQ(chain.segments.size(), 5u);
    ASSERT_EQ(game.field->cells.size(), 4u);
    EXPECT_EQ(game.field->cells[0].kind, Mushroom);
    EXPECT_EQ(about.page, 1);
    EXPECT_TRUE(about.running);
}

TEST_F(AboutScreensTest, PagesChangeOnReleaseOfTheLeftButton)
{
    AboutScreens about(game);
    for (int i = 0; i < 20; ++i) on(about, AboutScreens::OnButton, true);
    EXPECT_EQ(about.page, 1) << "held down: no change yet";
    // The press held for twenty frames did nothing; only this frame, with the button released,
    // moves the page from 1 to 2.
    on(about, AboutScreens::OnButton, false);
    EXPECT_EQ(about.page, 2);
    click(about, AboutScreens::OnButton);
    EXPECT_EQ(about.page, 3);
    click(about, AboutScreens::BackButton);
    EXPECT_EQ(about.page, 2);
    // Pressed on the button and released away from it: the press counts.
    on(about, AboutScreens::BackButton, true);
    // The pointer leaves Back while still held and is released away from it, yet the page still
    // drops from 2 to 1, because the press is what decides the button.
    away(about, true);
    away(about, false);
    EXPECT_EQ(about.page, 1);
    // A press away from the buttons pages nothing.
    away(about, true);
    away(about, false);
    EXPECT_EQ(about.page, 1);
    EXPECT_TRUE(about.running);
}

TEST_F(AboutScreensTest, PagingOutAtEitherEndOrEscapeLeaves)
{
    struct Case {
        const char* name;
        int clicksOn;     // Next clicks before the last action
        int action;       // -1 back button, +1 on button, 0 Escape
    } cases[] = {{"Menu on page 1", 0, -1}, {"Menu on page 3", 2, +1}, {"Escape on page 1", 0, 0},
                 {"Escape on page 2", 1, 0}, {"Escape on page 3", 2, 0}};
    // Each case starts a new AboutScreens on the same game and reaches page 1 + clicksOn. For
    // example, "Menu on page 3" clicks Next twice to reach page 3, and one more Next there leaves
    // instead of opening a page 4.
    for (const Case& c : cases) {
        AboutScreens about(game);
        for (int i = 0; i < c.clicksOn; ++i) click(about, AboutScreens::OnButton);
        ASSERT_TRUE(about.running) << c.name;
        // Escape is sent with the pointer away from the buttons and the left button up, so only
        // the key can be what ends the screens.
        if (c.action == 0)
            away(about, false, true);
        else
            click(about, c.action < 0 ? AboutScreens::BackButton : AboutScreens::OnButton);
        EXPECT_FALSE(about.running) << c.name;
    }
}

TEST_F(AboutScreensTest, EachButtonDingsWhenThePointerComesOverIt)
{
    AboutScreens about(game);
    // The play count is cumulative across the test run, so the checks are made relative to this
    // starting count.
    int before = effectPlayCount(Sounds.ding.sample);
    for (int i = 0; i < 5; ++i) on(about, AboutScreens::OnButton, false);
    EXPECT_EQ(effectPlayCount(Sounds.ding.sample), before + 1);
    // Moving straight from one button to the other counts as a new arrival and gives the second
    // ding. Going away and coming back to Back gives the third. Staying on a button for five
    // frames gave only one.
    on(about, AboutScreens::BackButton, false);
    away(about);
    on(about, AboutScreens::BackButton, false);
    EXPECT_EQ(effectPlayCount(Sounds.ding.sample), before + 3);
}

TEST_F(AboutScreensTest, ThePagesShowTheirTextsAndObjects)
{
    AboutScreens about(game);
    EXPECT_STREQ(AboutPages::title(1), "Cast of Characters");
    EXPECT_STREQ(AboutPages::title(2), "The playing field");
    EXPECT_STREQ(AboutPages::title(3), "Bonuses and control");
    EXPECT_EQ(AboutPages::title(4), nullptr);

    // The two numbers after the bitmap are a pointer position; (630, 20) hovers neither button,
    // unlike the (20, 455) of the magnification test.
    about.draw(bmp, 630, 20);
    EXPECT_GT(litIn(10, 10, 250, 36), 100) << "page 1 title";
    EXPECT_GT(litIn(150, 104, 96, 16), 200) << "the cast chain";
    EXPECT_GT(litIn(230, 450, 150, 18), 20) << "credit line";
    EXPECT_GT(litIn(565, 450, 40, 18), 10) << "Next";

    click(about, AboutScreens::OnButton);
    about.draw(bmp, 630, 20);
    // Every field cell placed at construction must show at least 61 lit pixels in its 16 by 16 box
    // on page 2.
    for (const FieldCell& cell : game.field->cells)
        EXPECT_GT(litIn(cell.x, cell.y, 16, 16), 60) << "field cell of kind " << cell.kind;
    // A count of zero here also requires page 2's draw to overwrite the chain that page 1 left in
    // the shared bitmap.
    EXPECT_EQ(litIn(230, 104, 16, 16), 0) << "no chain head on page 2";
    EXPECT_GT(litIn(100, 450, 440, 18), 200) << "graphics credit";
    EXPECT_EQ(litIn(50, 450, 50, 18), 0) << "the credit keeps clear of Back";
    EXPECT_EQ(litIn(540, 450, 24, 18), 0) << "the credit keeps clear of Next";

    click(about, AboutScreens::OnButton);
    about.draw(bmp, 630, 20);
    EXPECT_GT(litIn(70, 205, 24, 16), 60) << "the shooter";
    EXPECT_GT(litIn(200, 345, 240, 45), 100) << "Good Luck";
    EXPECT_GT(litIn(160, 450, 380, 18), 200) << "music credit";
    EXPECT_EQ(litIn(50, 450, 110, 18), 0) << "the credit keeps clear of Back";
    EXPECT_EQ(litIn(540, 450, 24, 18), 0) << "the credit keeps clear of Menu";
}

// The name of the song in mainMusic.xm: the module name, 20 bytes from offset 17, blanks cut off.
std::string mainSongName()
{
    // An XM file starts with a 17-byte signature followed by a 20-byte module name. If the file
    // cannot be opened, the read leaves name all zeros and the function returns an empty string.
    std::ifstream xm(std::string(GAME_DIR) + "/mainMusic.xm", std::ios::binary);
    char name[20] = {};
    xm.seekg(17);
    xm.read(name, sizeof name);
    std::string s(name, sizeof name);
    // The name is cut at the first NUL and then at its trailing blanks. For example, "Song"
    // followed by two blanks and NULs becomes "Song": find_last_not_of gives 3, and adding 1 keeps
    // 4 characters.
    s = s.substr(0, s.find('\0'));
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

// The credits are true of this game: the pictures are its own (no web address of someone else's
// site), and the music credit names the song the game plays.
TEST(AboutCredits, NameTheGamesOwnPicturesAndTheSongItPlays)
{
    const std::string graphics = AboutPages::credit(2);
    // rfind searching from position 0 can only match at 0, so this is a starts-with test.
    EXPECT_EQ(graphics.rfind("Graphics from ", 0), 0u) << graphics;
    // The list includes "/", so any slash at all in the graphics credit fails the test, not just a
    // full address.
    for (const char* address : {"://", "www", ".com", ".org", ".net", ".io", "/"})
        EXPECT_EQ(graphics.find(address), std::string::npos) << graphics;
    const std::string music = AboutPages::credit(3);
    const std::string song = mainSongName();
    // An empty song name would be found in any string, so this check stops the test before the
    // find below could pass for nothing.
    ASSERT_GE(song.size(), 10u) << "no song name in mainMusic.xm";
    EXPECT_EQ(music.rfind("Main Music - ", 0), 0u) << music;
    EXPECT_NE(music.find(song), std::string::npos) << music << " does not name " << song;
    EXPECT_STREQ(AboutPages::credit(1), "Coding - Quorvant");
}

// Each creature of page 1 is drawn at its own place (the page without it differs only there) and
// changes its picture when its animation first steps, after 60 ticks.
TEST_F(AboutScreensTest, EveryCreatureOfTheCastIsDrawnAndAnimatedAtItsPlace)
{
    AboutScreens about(game);
    // Each entry holds a pointer to a creature's active flag, so the loop can hide that creature
    // alone and then restore it.
    const struct {
        const char* name;
        bool* active;
        int x, y, w, h;
    } cast[] = {{"spider", &game.roster->spider().active, 440, 100, 32, 24},
                {"slug", &game.roster->slug().active, 145, 210, 32, 32},
                {"wasp", &game.roster->wasp().active, 156, 284, 48, 48},
                {"butterfly", &game.roster->butterfly().active, 455, 300, 32, 32},
                {"dragonfly", &game.roster->dragonfly().active, 420, 210, 32, 32}};
    BITMAP* page = create_bitmap(640, 480);
    BITMAP* without = create_bitmap(640, 480);
    auto differing = [](BITMAP* a, BITMAP* b, int x, int y, int w, int h) {
        int n = 0;
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px) n += getpixel(a, px, py) != getpixel(b, px, py);
        return n;
    };
    about.draw(page, 630, 20);
    for (const auto& c : cast) {
        *c.active = false;
        // The page is drawn again with just this creature hidden. It must differ by more than an
        // eighth of the box, for example more than 96 pixels for the spider's 32 by 24, and
        // nowhere outside that box.
        about.draw(without, 630, 20);
        *c.active = true;
        EXPECT_GT(differing(page, without, c.x, c.y, c.w, c.h), c.w * c.h / 8) << c.name << " not drawn at its place";
        EXPECT_EQ(differing(page, without, 0, 0, 640, 480), differing(page, without, c.x, c.y, c.w, c.h))
            << c.name << " drawn elsewhere";
    }
    // After 59 ticks, every box must still match the first drawing exactly. The 60th tick must
    // change each one by more than 20 pixels.
    for (int t = 0; t < 59; ++t) about.tick();
    about.draw(bmp, 630, 20);
    for (const auto& c : cast) EXPECT_EQ(differing(page, bmp, c.x, c.y, c.w, c.h), 0) << c.name << " before 60 ticks";
    about.tick();
    about.draw(bmp, 630, 20);
    for (const auto& c : cast) EXPECT_GT(differing(page, bmp, c.x, c.y, c.w, c.h), 20) << c.name << " did not move";
    destroy_bitmap(without);
    destroy_bitmap(page);
}

TEST_F(AboutScreensTest, HoveredButtonIsMagnified)
{
    AboutScreens about(game);
    about.draw(bmp, 630, 20);
    // The box around Back contains (20, 455). The hovered drawing must light more than half as
    // many pixels again as the plain one: for a plain count of 200, more than 300.
    int plain = litIn(10, 441, 80, 36);
    about.draw(bmp, 20, 455);
    EXPECT_GT(litIn(10, 441, 80, 36), plain * 3 / 2);
}

TEST_F(AboutScreensTest, TheChainsLegsMoveEvery60Ticks)
{
    AboutScreens about(game);
    // A reference, so after the ticks it reads the segment's current frame rather than a copy.
    const PedeSegment& first = game.swarm->chains.front().segments.front();
    int frame = first.frame;
    for (int i = 0; i < 59; ++i) about.tick();
    EXPECT_EQ(first.frame, frame);
    about.tick();
    EXPECT_EQ(first.frame, PedeSegment::nextFrame(frame));
}

// Everything a wave's play depends on, after n ticks of a wave played with a scripted hand.
std::string playWave(GameObjects& game, int ticks)
{
    game.progress.wave = 9;  // every creature takes part
    // A fixed field seed, together with the scripted pointer, makes two runs comparable line for
    // line.
    game.field->testSeed = 1234;
    // The bullet and explosions the last play left behind are nothing the pages touch.
    game.bullet->clear();
    game.kabooms->clear();
    LiveSeam seam;
    GameRun::setUpWave(game, seam);
    WaveLoop loop(game, seam);
    loop.begin();
    // The left button is held for the whole run and released once the run is over, so later code
    // does not see it pressed.
    mouse_b = 1;
    for (int t = 0; t < ticks && loop.result == Playing; ++t) {
        // x sweeps from 100 to 539, moving every 7 ticks, and y from 380 to 429, moving every 50
        // ticks. At t 350, x is 150 and y is 387. mouse_pos packs x into its high 16 bits and y
        // into its low 16.
        int x = 100 + (t / 7) % 440, y = 380 + (t / 50) % 50;
        mouse_pos = (x << 16) | y;
        loop.tick();
    }
    mouse_b = 0;
    // The dump is built before loop.end, so it records the wave as it stood, not after the wave's
    // clean-up.
    std::ostringstream s;
    s << "result " << loop.result << " score " << game.progress.score << " hits " << game.progress.hits << " shots " << game.progress.shots
      << " player " << game.player->x << "," << game.player->y << " dying " << game.player->dying() << "\n";
    for (const PedeChain& c : game.swarm->chains) {
        s << "chain " << c.x << "," << c.y << " dx " << c.dx << " cd " << c.countdown << " head " << c.headImage;
        for (const PedeSegment& seg : c.segments)
            s << " " << seg.position().x << "," << seg.position().y << "/" << seg.frame << "/" << seg.heading;
        s << "\n";
    }
    for (const FieldCell& cell : game.field->cells) s << cell.kind << "@" << cell.x << "," << cell.y << "/" << cell.image << " ";
    s << "\nspider " << game.roster->spider().x << "," << game.roster->spider().y << "," << game.roster->spider().active
      << " slug " << game.roster->slug().x << "," << game.roster->slug().y << "," << game.roster->slug().active
      << " wasp " << game.roster->wasp().x << "," << game.roster->wasp().y << "," << game.roster->wasp().active
      << " dragonfly " << game.roster->dragonfly().x << "," << game.roster->dragonfly().y << "," << game.roster->dragonfly().active
      << " butterfly " << game.roster->butterfly().x << "," << game.roster->butterfly().y << "," << game.roster->butterfly().active << "\n";
    loop.end();
    return s.str();
}

TEST_F(AboutScreensTest, AGameAfterThePagesPlaysAsOneWithoutThem)
{
    // Fresh objects for each run: the wasp's entries count on from game to game by design.
    auto play = [this](bool pagesFirst) {
        // Both runs build their objects from scratch. Because the About screens place their cast
        // into fresh's swarm and field, equal dumps show that the pages left nothing that changes
        // the wave.
        GameObjects fresh;
        fresh.create();
        if (pagesFirst) {
            AboutScreens about(fresh);
            for (int page = 1; page <= 3; ++page) {
                // Each page gets 500 ticks of animation and a draw before Next, so the pages'
                // timers and drawing have run before play starts.
                for (int t = 0; t < 500; ++t) about.tick();
                about.draw(bmp, 320, 240);
                click(about, AboutScreens::OnButton);
            }
            EXPECT_FALSE(about.running);
        }
        game.progress.score = 0;
        std::string played = playWave(fresh, 6000);
        fresh.destroy();
        return played;
    };
    const std::string without = play(false);
    const std::string after = play(true);
    EXPECT_EQ(after, without);
    // Only the chain lines of the dump contain the word "chain", so finding it means chains were
    // still left after 6000 ticks and the two dumps compared a wave still in progress.
    EXPECT_NE(without.find("chain"), std::string::npos) << "the wave was still running: " << without;
}

} // namespace
