// The game pad through SDL's own virtual joystick: a pad with the events a real one gives, taken
// and read by the game's pad code as a real pad is. Its stick moves the shooter in a wave (not
// inside the dead zone), the south button and the right trigger fire, Start pauses, Back is Escape,
// the d-pad chooses menu items, and a pad pulled out during a wave is let go and taken again when
// it comes back.
#include "platform/PadInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/HeldControls.h"
#include "platform/MouseSeam.h"
#include "player/ShooterAim.h"
#include "recording/RecordSeam.h"
#include "screens/MainMenu.h"
#include "screens/MenuFocus.h"
#include "tests/gameplay/GameFixture.h"

namespace {

class PadInputTest : public GameFixture {
protected:
    PadInputTest()
    {
        game.player->aim.reset();
        MouseSeam::resetRecord();
        addChain(40, 40, 0);  // a wave with no chain is won: nothing more is fired
        EXPECT_TRUE(PadInput::start());
        plugIn();
        seam.beginLoop(RecordSeam::Wave);
    }
    ~PadInputTest() override
    {
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        PadInput::poll();
        PadInput::stop();
        seam.beginLoop(RecordSeam::Game);
        game.player->aim.reset();
    }

    void plugIn()
    {
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        stick = SDL_JoystickOpen(index);  // the test's own hold on it, to set its inputs
        ASSERT_NE(stick, nullptr);
        // A real pad's triggers rest at the bottom of their range (a virtual one starts halfway).
        SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
        SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
        PadInput::poll();
    }
    void pullOut()
    {
        SDL_JoystickClose(stick);
        SDL_JoystickDetachVirtual(index);
        index = -1;
        PadInput::poll();
    }
    // Each change comes a look (a tick or frame) after the game's last read.
    void button(SDL_GameControllerButton b, bool down)
    {
        HeldControls::settle();
        SDL_JoystickSetVirtualButton(stick, b, down ? 1 : 0);
        PadInput::poll();
    }
    void axis(SDL_GameControllerAxis a, int value)
    {
        HeldControls::settle();
        SDL_JoystickSetVirtualAxis(stick, a, Sint16(value));
        PadInput::poll();
    }
    // The player's place after n ticks of the wave, the pad looked at before every tick.
    void run(int n)
    {
        for (int i = 0; i < n; ++i) {
            PadInput::poll();
            ticks(1);
        }
    }

    int index = -1;
    SDL_Joystick* stick = nullptr;
};

TEST_F(PadInputTest, TheStickMovesTheShooterOutsideItsDeadZoneAndTheDpadAsTheArrows)
{
    EXPECT_TRUE(PadInput::connected());
    run(5);
    int x = game.player->x;
    axis(SDL_CONTROLLER_AXIS_LEFTX, 6000);  // inside the dead zone
    run(300);
    EXPECT_EQ(x, game.player->x);
    axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    run(300);
    EXPECT_GE(game.player->x - x, 260);
    axis(SDL_CONTROLLER_AXIS_LEFTX, -20000);
    x = game.player->x;
    run(300);
    EXPECT_LT(game.player->x, x - 100);
    EXPECT_GT(game.player->x, x - 200);  // part way out: slower than full
    axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    x = game.player->x;
    int y = game.player->y;
    button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    run(300);
    button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    EXPECT_LT(game.player->y, y - 20);
    EXPECT_EQ(x, game.player->x);
}

TEST_F(PadInputTest, TheSouthButtonAndTheRightTriggerFireStartPausesAndBackIsEscape)
{
    run(5);
    EXPECT_FALSE(game.bullet->inFlight());
    button(SDL_CONTROLLER_BUTTON_A, true);
    run(1);
    EXPECT_TRUE(game.bullet->inFlight());
    button(SDL_CONTROLLER_BUTTON_A, false);
    for (int i = 0; i < 3000 && game.bullet->inFlight(); ++i) run(1);
    ASSERT_FALSE(game.bullet->inFlight());
    run(50);
    EXPECT_FALSE(game.bullet->inFlight());  // let go: no more shots
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    run(1);
    EXPECT_TRUE(game.bullet->inFlight());
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);

    EXPECT_FALSE(seam.escapeDown(false));
    button(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_TRUE(seam.escapeDown(false));  // pauses the wave
    // On the pause screen the Start that paused is no fire; let go and pressed again, it resumes.
    seam.beginLoop(RecordSeam::Pause);
    EXPECT_FALSE(seam.keyDown(KEY_SPACE));
    button(SDL_CONTROLLER_BUTTON_START, false);
    EXPECT_FALSE(seam.keyDown(KEY_ESC));
    button(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_TRUE(seam.keyDown(KEY_SPACE));
    EXPECT_FALSE(seam.keyDown(KEY_ESC));
    // Back in the wave the Start that resumed fires nothing.
    seam.beginLoop(RecordSeam::Wave);
    EXPECT_FALSE(seam.keyDown(KEY_SPACE));
    button(SDL_CONTROLLER_BUTTON_START, false);
    button(SDL_CONTROLLER_BUTTON_BACK, true);
    EXPECT_TRUE(seam.keyDown(KEY_ESC));
    button(SDL_CONTROLLER_BUTTON_BACK, false);
    button(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_TRUE(seam.keyDown(KEY_ESC));
    button(SDL_CONTROLLER_BUTTON_B, false);
    EXPECT_FALSE(seam.keyDown(KEY_ESC));
}

TEST_F(PadInputTest, TheDpadChoosesMenuItems)
{
    seam.beginLoop(RecordSeam::Game);
    std::vector<const HotItem*> items = {&MainMenu::Items[0], &MainMenu::Items[1], &MainMenu::Items[2],
                                         &MainMenu::Items[3]};
    MenuFocus focus;
    for (int code : {NewGame, Settings, About}) {
        button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
        focus.update(items);
        button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
        focus.update(items);
        const HotItem& item = MainMenu::Items[code == NewGame ? 0 : code == Settings ? 1 : 2];
        EXPECT_TRUE(item.contains(MouseSeam::placedX(), MouseSeam::placedY())) << item.text;
        mouse_pos = MouseSeam::placedX() << 16 | MouseSeam::placedY();  // a display would show it there
    }
    EXPECT_FALSE(MenuFocus::takeDown());
    button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(MenuFocus::takeDown());
    EXPECT_TRUE(seam.keyDown(KEY_SPACE));
    button(SDL_CONTROLLER_BUTTON_A, false);
    mouse_pos = 0;
}

TEST_F(PadInputTest, APadPulledOutDuringAWaveIsLetGoAndTakenAgainWhenItComesBack)
{
    axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    button(SDL_CONTROLLER_BUTTON_A, true);
    run(100);
    pullOut();
    EXPECT_FALSE(PadInput::connected());
    int x = game.player->x;
    run(200);
    EXPECT_EQ(x, game.player->x);  // a pad let go holds nothing
    EXPECT_FALSE(seam.keyDown(KEY_SPACE));
    plugIn();
    EXPECT_TRUE(PadInput::connected());
    axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    run(100);
    EXPECT_LT(game.player->x, x - 50);
}

} // namespace
