// The tests' virtual pad: command lines a test writes are taken, anything else is ignored with a
// message (never a crash), and a command file drives a pad the game's own pad code takes.
#include "platform/TestPad.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/HeldControls.h"
#include "platform/PadInput.h"

namespace {

TEST(TestPadTest, CommandLinesAreTakenAndBadOnesIgnored)
{
    struct Case {
        const char* line;
        bool taken;
    } cases[] = {
        {"axis leftx -20000", true}, {"button a 1", true}, {"button start 0", true},
        {"plug", true}, {"unplug", true}, {"", true}, {"# a comment", true},
        {"axis leftx 40000", false}, {"axis nothing 5", false}, {"axis leftx", false},
        {"button a 2", false}, {"button a x", false}, {"button zz 1", false},
        {"plug now", false}, {"jump", false}, {"axis leftx 5 6", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.taken, TestPad::command(c.line)) << c.line;
}

TEST(TestPadTest, ACommandFileDrivesAPadTakenThroughThePadCode)
{
    char path[] = "/tmp/scolo-testpad-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    setenv("SCOLO_TEST_PAD", path, 1);
    ASSERT_TRUE(PadInput::start());
    unsetenv("SCOLO_TEST_PAD");
    PadInput::poll();
    EXPECT_TRUE(PadInput::connected());
    auto write = [&](const std::string& text) {
        FILE* f = std::fopen(path, "a");
        std::fputs(text.c_str(), f);
        std::fclose(f);
        HeldControls::settle();  // the game has looked since the last write
        PadInput::poll();
    };
    write("axis leftx -20000\nbutton a 1\ngarbage here\nbutton st");  // the last line not yet ended
    EXPECT_EQ(-20000, HeldControls::pad().stickX);
    EXPECT_TRUE(HeldControls::pad().fire);
    EXPECT_FALSE(HeldControls::pad().start);
    write("art 1\n");
    EXPECT_TRUE(HeldControls::pad().start);
    write("unplug\naxis leftx 30000\n");
    EXPECT_FALSE(PadInput::connected());
    EXPECT_EQ(0, HeldControls::pad().stickX);
    write("plug\n");
    EXPECT_TRUE(PadInput::connected());
    EXPECT_FALSE(HeldControls::pad().fire);  // a pad plugged in again holds nothing
    write("button b 1\nbutton b 0\n");  // pressed and let go in one write: the press stands for a look
    EXPECT_TRUE(HeldControls::pad().back);
    HeldControls::settle();
    PadInput::poll();
    EXPECT_FALSE(HeldControls::pad().back);
    PadInput::stop();
    std::remove(path);
}

} // namespace
