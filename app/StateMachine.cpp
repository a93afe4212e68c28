// StateMachine: which state follows which, and every game recorded on the way.
#include "app/StateMachine.h"

#include <ctime>
#include <utility>

#include "app/OpeningCaption.h"
#include "app/RecordedGame.h"
#include "gameplay/GameSounds.h"
#include "gameplay/ProgramLoop.h"
#include "platform/QuitSignal.h"
#include "screens/AboutScreens.h"
#include "screens/AttractShow.h"
#include "screens/GameOverScreen.h"
#include "screens/MainMenu.h"
#include "screens/SettingsScreen.h"
#include "text/TextFx.h"

StateMachine::StateMachine(GameObjects& game) : game_(game) {}

StateMachine::~StateMachine() = default;

void StateMachine::run()
{
    scores.load();
    // The opening caption is the first state, and screen_ already starts as Caption.
    open(Screen::Caption, std::make_unique<OpeningCaption>(*game_.text));
    ProgramLoop::run(*this);
}

bool StateMachine::pass()
{
    // A null current_ means the program has ended, whether by a quit request or by Quit in the
    // menu.
    if (!current_) return false;
    if (current_->pass()) return true;
    // A pending quit ends the whole program instead of moving to the next state.
    if (quitRequested()) {
        current_ = nullptr;
        return false;
    }
    next();
    return current_ != nullptr;
}

void StateMachine::draw(BITMAP* frame)
{
    if (current_) current_->draw(frame);
}

void StateMachine::next()
{
    switch (screen_) {
    case Screen::Menu:
        fromMenu();
        break;
    case Screen::Game:
        fromGame();
        break;
    case Screen::Settings:
    case Screen::About:
    case Screen::Attract:
        // Only the child screen is destroyed; the menu kept in menu_ resumes as it was instead of
        // being rebuilt.
        opened_.reset();
        menu_->resume();
        screen_ = Screen::Menu;
        current_ = menu_.get();
        break;
    case Screen::Caption:
    case Screen::GameOver:
        // Both the caption and the game-over screen lead to a freshly built menu.
        openMenu();
        break;
    }
}

void StateMachine::fromMenu()
{
    switch (menu_->result()) {
    case NewGame:
        // The menu is freed for a game and rebuilt by openMenu afterwards, while the other screens
        // keep it alive.
        menu_.reset();
        open(Screen::Game, std::make_unique<RecordedGame>(game_));
        break;
    case Settings:
        open(Screen::Settings, std::make_unique<SettingsScreen>(game_.text.get()));
        break;
    case About:
        open(Screen::About, std::make_unique<AboutScreens>(game_));
        break;
    case Attract:
        open(Screen::Attract, std::make_unique<AttractShow>(game_, scores.table));
        break;
    default:  // Quit
        current_ = nullptr;
        break;
    }
}

// A game that ended at its game over goes to the game-over screen with its recording; one quit
// from the pause goes back to the menu.
void StateMachine::fromGame()
{
    // opened_ holds a RecordedGame whenever screen_ is Game, because fromMenu is the only place
    // that opens Screen::Game.
    auto& game = static_cast<RecordedGame&>(*opened_);
    if (game.end() != GameOver) {
        openMenu();
        return;
    }
    FMUSIC_StopSong(Sounds.mainMusic);
    ScoreEntry entry;
    entry.score = game_.progress.score;
    entry.wave = game_.progress.wave;
    // The entry is stamped with the current time as std::time gives it.
    entry.date = static_cast<std::int64_t>(std::time(nullptr));
    // This empties the game's recording, and the bytes move into the entry.
    entry.recording = game.takeRecording();
    open(Screen::GameOver, std::make_unique<GameOverScreen>(scores, std::move(entry), *game_.text));
}

void StateMachine::openMenu()
{
    // The main music is stopped every time the menu opens.
    FMUSIC_StopSong(Sounds.mainMusic);
    // Assigning menu_ and opened_ destroys the previous states, so current_ is reset to point at
    // the new menu.
    opened_.reset();
    menu_ = std::make_unique<MainMenu>(game_);
    screen_ = Screen::Menu;
    current_ = menu_.get();
}

void StateMachine::open(Screen screen, std::unique_ptr<LoopState> state)
{
    // Replacing opened_ destroys the previous state; current_ only points into it and owns
    // nothing.
    opened_ = std::move(state);
    screen_ = screen;
    current_ = opened_.get();
}
