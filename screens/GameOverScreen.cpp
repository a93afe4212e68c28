// GameOverScreen: the name entry, the leave rule, the layout and the screen's passes.
#include "screens/GameOverScreen.h"

#include <ctime>
#include <string>

#include "gameplay/HotItem.h"
#include "platform/HeldControls.h"
#include "platform/QuitSignal.h"
#include "platform/TickClock.h"
#include "savedata/KeptScores.h"
#include "screens/ScoreTableScreen.h"
#include "text/TextFx.h"

namespace {

const int TableTop = 124;        // the table's headings under the score line
const int CursorBlinkTicks = 400;

} // namespace

GameOverScreen::GameOverScreen(ScoreTable& table, ScoreEntry game, bool fireHeld, bool escapeHeld)
    : table_(table), score_(game.score), wave_(game.wave), game_(std::move(game)),
      naming_(table.wouldEnter(score_)),
      fireHeld_(fireHeld), escapeHeld_(escapeHeld)
{
}

void GameOverScreen::key(int scancode, int ascii)
{
    if (!naming_) return;
    name_.key(scancode, ascii);
    if (!name_.done()) return;
    naming_ = false;
    // The key that ended the name is down now: the table waits for it to be let go.
    fireHeld_ = escapeHeld_ = true;
    game_.name = name_.name();
    entered_ = table_.insert(std::move(game_));
}

void GameOverScreen::finishNaming()
{
    if (naming_) key(KEY_ENTER, '\r');
}

bool GameOverScreen::input(bool fire, bool escape)
{
    if (!fire) fireHeld_ = false;
    if (!escape) escapeHeld_ = false;
    if (naming_) return running_;
    if ((fire && !fireHeld_) || (escape && !escapeHeld_)) running_ = false;
    return running_;
}

void GameOverScreen::draw(BITMAP* bmp, const TextFx& text) const
{
    ScoreTableScreen::drawBackground(bmp);
    text.drawTitle(bmp, "Game Over", 0, 14, makecol(250, 250, 250));
    const std::string result = "Score " + std::to_string(score_) + "     Wave " + std::to_string(wave_);
    text.drawHeading(bmp, result.c_str(), 0, 70);
    if (naming_) {
        drawNaming(bmp, text);
        return;
    }
    ScoreTableScreen::drawTable(bmp, text, table_, entered_, TableTop);
    text.drawText(bmp, "Fire or Escape for the menu", 0, 452);
}

void GameOverScreen::drawNaming(BITMAP* bmp, const TextFx& text) const
{
    text.drawHeading(bmp, "A place among the best ten!", 0, 160);
    text.drawText(bmp, "Type your name:", 0, 210);
    const int boxX = 200, boxY = 240, boxW = 240, boxH = 34;
    rectfill(bmp, boxX, boxY, boxX + boxW, boxY + boxH, makecol(0x3f, 0x3f, 0x74));
    rect(bmp, boxX, boxY, boxX + boxW, boxY + boxH, makecol(0x5b, 0x6e, 0xe1));
    std::string shown = name_.name();
    if ((ticks_ / CursorBlinkTicks) % 2 == 0) shown += '_';
    if (!shown.empty()) text.drawHeading(bmp, shown.c_str(), boxX + 12, boxY + 5);
    text.drawText(bmp, "Enter to confirm, Escape for no name", 0, 300);
}

GameOverScreen::GameOverScreen(KeptScores& scores, ScoreEntry game, const TextFx& text)
    : GameOverScreen(scores.table, std::move(game), fireIsDown(), HeldControls::held(KEY_ESC))
{
    scores_ = &scores;
    text_ = &text;
    spaceFromPlay_ = HeldControls::held(KEY_SPACE);
    clear_keybuf();
    TickCounter = 0;
}

bool GameOverScreen::pass()
{
    if (!left_) {
        if (running_ && !quitRequested()) {
            for (int n = takeClockTicks(); n > 0; --n) tick();
            typed();
            input(fireIsDown(), HeldControls::keyDown(KEY_ESC, false));
            return true;
        }
        leave();
    }
    // The menu would take a held Escape as its own.
    return (fireIsDown() || HeldControls::keyDown(KEY_ESC, false)) && !quitRequested();
}

// The keys typed since the last pass and the pad's letters go into the name.
void GameOverScreen::typed()
{
    spaceFromPlay_ = spaceFromPlay_ && HeldControls::held(KEY_SPACE);
    while (naming() && keypressed()) {
        int typed = readkey();
        if (spaceFromPlay_ && (typed >> 8) == KEY_SPACE) continue;
        key(typed >> 8, typed & 0xFF);
    }
    for (PadTyping::Key typed : padTyping_.update(HeldControls::pad()))
        if (naming()) key(typed.scancode, typed.ascii);
}

// A quit while typing keeps the score with the name typed so far.
void GameOverScreen::leave()
{
    left_ = true;
    finishNaming();
    if (entered() >= 0 && scores_) scores_->save();
    clear_keybuf();
}

void GameOverScreen::draw(BITMAP* frame)
{
    if (text_) draw(frame, *text_);
}
