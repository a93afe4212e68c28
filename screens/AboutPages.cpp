// AboutPages: each page is a table of lines (a text in its style, then what the page draws of the
// game after it), drawn in table order.
#include "screens/AboutPages.h"

#include "field/MushroomField.h"
#include "gameplay/GameObjects.h"
#include "gameplay/Roster.h"
#include "pede/PedeSwarm.h"
#include "platform/ScreenSize.h"
#include "player/Player.h"
#include "text/TextFx.h"

namespace {

// H heading, T body text, C credit line in the caption font, G big title; 0 no text.
enum Style : char { NoText = 0, Heading = 'H', Body = 'T', Credit = 'C', BigTitle = 'G' };
// What of the game a line draws after its text.
enum Then { Nothing, Swarm, Cast, Field, Shooter };

// One row of a page: text in its style at x, y, then the game object named by then. Only Cast rows
// read creature.
struct Line {
    Style style;
    const char* text;
    int x, y;
    Then then;
    Roster::Kind creature = Roster::KindCount;  // the creature a Cast line draws
};

// Rows draw in order, so each object lands over the texts before it and under the texts after it.
// The Swarm row draws the whole swarm, and each Cast row must name its Roster kind.
const Line CastPage[] = {
    {Heading, "Scolopendra:", 10, 100, Nothing},
    {Body, "Your nemesis. Destroy these.", 20, 124, Nothing},
    {Body, "Head - 100 points", 20, 146, Nothing},
    {Body, "Body - 10 points", 20, 168, Swarm},
    {Heading, "Gastropoda:", 10, 210, Nothing},
    {Body, "Slows all creatures when hit.", 20, 234, Nothing},
    {Body, "300 points", 20, 256, Cast, Roster::SlugKind},
    {Heading, "Hymenoptera:", 10, 300, Nothing},
    {Body, "Has a deadly sting", 20, 324, Nothing},
    {Body, "300 points", 20, 346, Cast, Roster::WaspKind},
    {Heading, "Arachnida:", 320, 100, Nothing},
    {Body, "Plants new mushrooms.", 330, 124, Nothing},
    {Body, "150 points when it's far away to", 330, 146, Nothing},
    {Body, "600 points when it's close up", 330, 168, Cast, Roster::SpiderKind},
    {Heading, "Odonata:", 320, 210, Nothing},
    {Body, "Plants poisonous mushrooms.", 330, 234, Nothing},
    {Body, "300 points", 330, 256, Cast, Roster::DragonflyKind},
    {Heading, "Lepidoptera:", 320, 300, Nothing},
    {Body, "Slows all creatures when hit.", 330, 324, Nothing},
    {Body, "300 points", 330, 346, Cast, Roster::ButterflyKind},
    {Body, "Menu", 10, 450, Nothing},
    {Body, "Next", 565, 450, Nothing},
    {Credit, "Coding - Quorvant", 230, 450, Nothing},
};

// The credit's x of 0 makes drawCredit centre it. The Field row has no text and comes last, so the
// field draws over every text on the page.
const Line FieldPage[] = {
    {Heading, "Mushrooms:", 10, 100, Nothing},
    {Body, "4 shots to destroy them.", 20, 124, Nothing},
    {Body, "1 point", 20, 148, Nothing},
    {Heading, "Red Toadstool:", 10, 190, Nothing},
    {Body, "Angers Scolopendra.", 20, 214, Nothing},
    {Body, "Explosion kills on contact.", 20, 238, Nothing},
    {Body, "5 points", 20, 262, Nothing},
    {Heading, "Purple Toadstool:", 320, 100, Nothing},
    {Body, "Toadstool splits and kills all in it's path.", 330, 124, Nothing},
    {Body, "10 points.", 330, 148, Nothing},
    {Heading, "Granite Rock:", 320, 190, Nothing},
    {Body, "Cannot be destroyed.", 330, 214, Nothing},
    {Body, "Back", 10, 450, Nothing},
    {Body, "Next", 565, 450, Nothing},
    // The pictures are the game's own, drawn by its tools from the descriptions in data/; the
    // credit says so, centred between Back and Next.
    {Credit, "Graphics from the game's own drawing tools", 0, 450, Nothing},
    {NoText, nullptr, 0, 0, Field},
};

// Its one Shooter row is what makes stepCast move the player on this page; the other pages have no
// Shooter row, so stepCast does nothing there.
const Line ControlsPage[] = {
    {Heading, "Bonuses:", 10, 100, Nothing},
    {Body, "Kill the scolopendras by shooting only the heads.", 20, 124, Nothing},
    {Body, "Stop the scolopendras reaching the dark green zone.", 20, 148, Nothing},
    {Heading, "You:", 10, 200, Nothing},
    {Body, "Move with the mouse, the arrow keys (or W A S D) or a pad.", 20, 224, Nothing},
    {Body, "Fire: left button, Space or the pad's A (hold for auto-fire).", 20, 248, Nothing},
    {Body, "Escape or Start pauses; in the menus arrows and Return.", 20, 272, Nothing},
    {Body, "3 lives.", 20, 296, Shooter},
    {BigTitle, "Good Luck", 0, 350, Nothing},
    // The song the game plays (mainMusic.xm, the game's own); no more fits before Menu.
    {Credit, "Main Music - Scolopendra Forest Run", 160, 450, Nothing},
    {Body, "Back", 10, 450, Nothing},
    {Body, "Menu", 565, 450, Nothing},
};

// count is filled in by page() from the array's own size, so it cannot drift from the table.
struct Page {
    const char* title;
    const Line* lines;
    int count;
};

template <int N>
constexpr Page page(const char* title, const Line (&lines)[N])
{
    return {title, lines, N};
}

// Page numbers run from 1 to Count and index this array at page - 1.
const Page Pages[AboutPages::Count] = {
    page("Cast of Characters", CastPage),
    page("The playing field", FieldPage),
    page("Bonuses and control", ControlsPage),
};

int titleColour() { return makecol(250, 250, 250); }

// A credit line in the caption font; an x of 0 centres it on the screen.
void drawCredit(BITMAP* bmp, FONT* font, const Line& line)
{
    // On a 640-wide screen, a credit 300 pixels long starts at (640 - 300) / 2 = 170.
    int x = line.x != 0 ? line.x : (screenW() - text_length(font, line.text)) / 2;
    solid_mode();
    // A background of -1 draws the text without filling behind it.
    textout_ex(bmp, font, line.text, x, line.y, makecol(200, 200, 200), -1);
}

void drawText(BITMAP* bmp, const TextFx& text, const Line& line)
{
    switch (line.style) {
    case Heading: text.drawHeading(bmp, line.text, line.x, line.y); break;
    case Body: text.drawText(bmp, line.text, line.x, line.y); break;
    case BigTitle: text.drawTitle(bmp, line.text, line.x, line.y, titleColour()); break;
    case Credit: drawCredit(bmp, text.captionFont, line); break;
    case NoText: break;
    }
}

void drawThen(BITMAP* bmp, GameObjects& game, const Line& line)
{
    switch (line.then) {
    case Swarm: game.swarm->draw(bmp); break;
    // A Cast row left at the default KindCount would be handed to creature() as well, so every
    // Cast row sets its kind.
    case Cast: game.roster->creature(line.creature).draw(bmp); break;
    case Field: game.field->draw(bmp); break;
    case Shooter: game.player->drawInCast(bmp); break;
    case Nothing: break;
    }
}

} // namespace

const char* AboutPages::title(int page)
{
    // The one range check; credit, stepCast and draw all return early through it, so an
    // out-of-range page never indexes Pages.
    return page >= 1 && page <= Count ? Pages[page - 1].title : nullptr;
}

const char* AboutPages::credit(int page)
{
    if (!title(page)) return nullptr;
    const Page& p = Pages[page - 1];
    // The first Credit row's text is returned; its x plays no part here.
    for (int i = 0; i < p.count; ++i)
        if (p.lines[i].style == Credit) return p.lines[i].text;
    return nullptr;
}

void AboutPages::stepCast(int page, GameObjects& game)
{
    if (!title(page)) return;
    const Page& p = Pages[page - 1];
    // The player is stepped once for each Shooter row, so a page with two such rows would step it
    // twice per tick.
    for (int i = 0; i < p.count; ++i)
        if (p.lines[i].then == Shooter) game.player->stepInCast();
}

void AboutPages::draw(BITMAP* bmp, int page, GameObjects& game)
{
    if (!title(page)) return;
    const Page& p = Pages[page - 1];
    const TextFx& text = *game.text;
    // The bitmap is cleared to colour 0, the title drawn at 10, 10, then every row in table order.
    clear_to_color(bmp, 0);
    text.drawTitle(bmp, p.title, 10, 10, titleColour());
    for (int i = 0; i < p.count; ++i) {
        drawText(bmp, text, p.lines[i]);
        drawThen(bmp, game, p.lines[i]);
    }
}
