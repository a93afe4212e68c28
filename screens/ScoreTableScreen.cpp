// ScoreTableScreen: layout of the table and the timed showing that any input ends.
#include "screens/ScoreTableScreen.h"

#include <cstdio>
#include <ctime>
#include <vector>

#include "gameplay/SharedPictures.h"
#include "gameplay/StatusBar.h"
#include "platform/HeldControls.h"
#include "platform/MouseSeam.h"
#include "savedata/ScoreTable.h"
#include "text/TextFx.h"

namespace {

// Column places: rank and the numbers end at their x, name and date start at theirs.
const int RankRight = 92;
const int NameLeft = 118;
const int ScoreRight = 392;
const int WaveRight = 462;
const int DateLeft = 494;
const int FirstRowGap = 34;  // from the headings to the first row

// Right-aligns s by starting it its own width in bodyFont left of `right`, so its last character
// ends there; e.g. a 30-pixel "12." with right 92 starts at x 62.
void drawRight(BITMAP* bmp, const TextFx& text, const std::string& s, int right, int y)
{
    text.drawText(bmp, s.c_str(), right - text_length(text.bodyFont, s.c_str()), y);
}

} // namespace

void ScoreTableScreen::drawBackground(BITMAP* bmp)
{
    // Clearing first keeps the strips beside the picture (x 0-79 and from 560 on) black, and
    // leaves a plain black screen when the picture is missing.
    clear_to_color(bmp, 0);
    if (!SharedPictures::scoloBackground()) return;
    // The picture's top-left 480 x 480 pixels land between x 80 and 559, centred on the 640-wide
    // screen.
    blit(SharedPictures::scoloBackground(), bmp, 0, 0, 80, 0, 480, 480);
    // Every other pixel black, as the pause screen dims the wave: the creature stays, the text reads.
    for (int y = 0; y < bmp->h; ++y)
        for (int x = 80 + y % 2; x < 560 && x < bmp->w; x += 2) putpixel(bmp, x, y, 0);
}

void ScoreTableScreen::draw(BITMAP* bmp, const TextFx& text, const ScoreTable& table, int highlight)
{
    drawBackground(bmp);
    text.drawTitle(bmp, "Best Scores", 0, 20, makecol(250, 250, 250));
    drawTable(bmp, text, table, highlight, 100);
}

void ScoreTableScreen::drawBar(BITMAP* bmp, int row, int top)
{
    // The bar starts 4 pixels above its row's text so that it frames the text; e.g. top 100, row
    // 2: y = 100 + 34 + 56 - 4 = 186, down to 186 + 25 = 211, which leaves a 3-pixel gap before
    // the next row's bar.
    int y = top + FirstRowGap + row * RowHeight - 4;
    rectfill(bmp, 40, y, 600, y + RowHeight - 3, makecol(0x3f, 0x3f, 0x74));
    rect(bmp, 40, y, 600, y + RowHeight - 3, makecol(0x5b, 0x6e, 0xe1));
}

void ScoreTableScreen::drawTable(BITMAP* bmp, const TextFx& text, const ScoreTable& table, int highlight, int top)
{
    text.drawHeadingAligned(bmp, "Rank", RankRight, top, 'R');
    text.drawHeading(bmp, "Name", NameLeft, top);
    text.drawHeadingAligned(bmp, "Score", ScoreRight, top, 'R');
    text.drawHeadingAligned(bmp, "Wave", WaveRight, top, 'R');
    text.drawHeading(bmp, "Date", DateLeft, top);
    // The rule lies 8 pixels above the first row, between the headings and the rows; with top 100
    // it is at y 126.
    hline(bmp, 40, top + FirstRowGap - 8, 600, StatusBar::colour());
    if (table.empty()) {
        // An empty table gets one line at the height of the second row instead of any rows.
        text.drawText(bmp, "No scores yet", 0, top + FirstRowGap + RowHeight);
        return;
    }
    const std::vector<ScoreEntry>& entries = table.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ScoreEntry& e = entries[i];
        // Rows are RowHeight apart from the first one; with top 100, row 0 is at y 134 and row 1
        // at y 162.
        int y = top + FirstRowGap + static_cast<int>(i) * RowHeight;
        // The bar goes down before the row's text so the text stays on top of it; a highlight of
        // -1, or one past the last row, matches no index and draws no bar.
        if (static_cast<int>(i) == highlight) drawBar(bmp, static_cast<int>(i), top);
        // Ranks count from 1, so index 0 shows as "1.".
        drawRight(bmp, text, std::to_string(i + 1) + ".", RankRight, y);
        text.drawText(bmp, nameText(e.name).c_str(), NameLeft, y);
        drawRight(bmp, text, std::to_string(e.score), ScoreRight, y);
        drawRight(bmp, text, std::to_string(e.wave), WaveRight, y);
        text.drawText(bmp, dateText(e.date).c_str(), DateLeft, y);
    }
}

std::string ScoreTableScreen::dateText(std::int64_t secondsSinceEpoch)
{
    std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    // "?" stays as the text when localtime_r cannot convert the value; otherwise the buffer holds
    // "YYYY-MM-DD", ten characters and the terminator for a four-digit year.
    char text[16] = "?";
    if (localtime_r(&t, &local)) std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

std::string ScoreTableScreen::nameText(const std::string& name)
{
    return name.empty() ? "-" : name;
}

void ScoreTableScreen::InputWatch::start()
{
    // start() must come before interrupted(), which compares each frame against this snapshot of
    // every key, the buttons and the pointer.
    for (int k = 0; k < KEY_MAX; ++k) keys_[k] = HeldControls::held(k);
    // The mask keeps the three low bits of Allegro's mouse_b, its left, right and middle buttons,
    // so any of the three counts.
    button_ = (mouse_b & 7) != 0;
    MouseSeam::readLive(x_, y_);
}

bool ScoreTableScreen::InputWatch::interrupted()
{
    bool fresh = false;
    // Allegro's key codes begin at 1 (KEY_A), so index 0 is skipped here.
    for (int k = 1; k < KEY_MAX; ++k) {
        bool down = HeldControls::held(k);  // a tap while a frame stalled counts too
        fresh = fresh || (down && !keys_[k]);
        keys_[k] = keys_[k] && down;  // a held key, once let go, counts when it goes down again
    }
    bool down = (mouse_b & 7) != 0;
    fresh = fresh || (down && !button_);
    // All three buttons share one flag: while a button held since start() stays down, pressing
    // another one is not fresh.
    button_ = button_ && down;
    int x, y;
    MouseSeam::readLive(x, y);
    // x_ and y_ change only in start(), so once the pointer has moved this keeps answering true
    // until start() is called again, unless the pointer returns to exactly the same spot.
    return fresh || x != x_ || y != y_;
}
