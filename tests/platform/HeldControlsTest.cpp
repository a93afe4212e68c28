// HeldControlsTest: a key or pad button tapped between two of the game's looks still counts, once,
// as down.
#include <gtest/gtest.h>

#include <allegro.h>

#include <chrono>
#include <thread>

#include "platform/HeldControls.h"

namespace {

// keyEvent gets the scancode with this bit set for a release, as tap does below.
const int Release = 0x80;

class HeldControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With Allegro's key array all zero, no key reads as held through the array; only taps
        // recorded by HeldControls can count.
        for (int k = 1; k < KEY_MAX; ++k) key[k] = 0;
        // Taps an earlier test left waiting are dropped after two looks without a read.
        HeldControls::settle();
        HeldControls::settle();
        // Reading every key and the pad, then one more settle, ends any tap that was read, since a
        // read tap counts only until the next settle.
        for (int k = 1; k < KEY_MAX; ++k) HeldControls::held(k);
        // A default PadState is taken as every pad control released.
        HeldControls::setPad(PadState());
        HeldControls::pad();
        HeldControls::settle();
    }

    // Press and release both arrive before any read and key[] is never set, so only HeldControls'
    // record of the tap can make it count.
    static void tap(int scancode)
    {
        HeldControls::keyEvent(scancode);
        HeldControls::keyEvent(scancode | Release);
    }
};

TEST_F(HeldControlsTest, ATapGoneFromKeyArrayCountsAsDownUntilTheNextTickOrFrame)
{
    tap(KEY_UP);
    EXPECT_EQ(HeldControls::directionY(), -1);
    EXPECT_EQ(HeldControls::directionY(), -1) << "a second read in the same tick must agree";
    // The tap was read in this look, so this settle ends it.
    HeldControls::settle();
    EXPECT_EQ(HeldControls::directionY(), 0);
}

TEST_F(HeldControlsTest, TappedKeysReachTheGamesOwnKeys)
{
    struct Case {
        int tapped;
        int read;
    } cases[] = {{KEY_ENTER, KEY_SPACE}, {KEY_SPACE, KEY_SPACE}, {KEY_ESC, KEY_ESC}, {KEY_P, KEY_P}};
    for (const Case& c : cases) {
        tap(c.tapped);
        EXPECT_TRUE(HeldControls::keyDown(c.read, false)) << "tapped " << c.tapped << ", read " << c.read;
        HeldControls::settle();
        EXPECT_FALSE(HeldControls::keyDown(c.read, false)) << "tapped " << c.tapped << ", read " << c.read;
    }
}

TEST_F(HeldControlsTest, ATapIsReadUpToOneLookLateAndDroppedAfterTwo)
{
    tap(KEY_LEFT);
    // One settle between the tap and the read still lets it count.
    HeldControls::settle();
    EXPECT_EQ(HeldControls::directionX(), -1) << "a tap in the look before this one counts";
    tap(KEY_RIGHT);
    // Three settles pass the two looks a tap may wait, so Right is dropped unread.
    HeldControls::settle();
    HeldControls::settle();
    HeldControls::settle();
    EXPECT_EQ(HeldControls::directionX(), 0) << "a tap no look read for two ticks or frames is stale";
}

TEST_F(HeldControlsTest, WithNoTickOrFrameASeenTapIsLetGoAfterItsTime)
{
    // A loop waiting for Escape to be let go presents no frame: the tap must end there too.
    tap(KEY_ESC);
    ASSERT_TRUE(HeldControls::keyDown(KEY_ESC, false));
    // The 30 extra milliseconds put the read past TapMillis without any settle in between.
    std::this_thread::sleep_for(std::chrono::milliseconds(HeldControls::TapMillis + 30));
    EXPECT_FALSE(HeldControls::keyDown(KEY_ESC, false));
}

TEST_F(HeldControlsTest, APadTapLetGoBeforeTheGameLooksCountsOnce)
{
    struct Case {
        const char* name;
        PadState down;
        bool (*seen)(const PadState&);
    } cases[] = {
        {"d-pad up", [] { PadState p; p.padY = -1; return p; }(), [](const PadState& p) { return p.padY == -1; }},
        {"d-pad right", [] { PadState p; p.padX = 1; return p; }(), [](const PadState& p) { return p.padX == 1; }},
        {"fire", [] { PadState p; p.fire = true; return p; }(), [](const PadState& p) { return p.fire; }},
        {"start", [] { PadState p; p.start = true; return p; }(), [](const PadState& p) { return p.start; }},
    };
    for (const Case& c : cases) {
        // Down then up before pad() is read: only HeldControls' record of the press can make the
        // read see it.
        HeldControls::setPad(c.down);
        HeldControls::setPad(PadState());
        EXPECT_TRUE(c.seen(HeldControls::pad())) << c.name;
        HeldControls::settle();
        EXPECT_FALSE(c.seen(HeldControls::pad())) << c.name;
    }
    // A button the pad still reports as down survives settles, unlike a tap.
    PadState held;
    held.fire = true;
    HeldControls::setPad(held);
    HeldControls::settle();
    HeldControls::settle();
    EXPECT_TRUE(HeldControls::pad().fire) << "a button held stays down";
    // The pad is released again so later tests start with nothing held.
    HeldControls::setPad(PadState());
}

TEST_F(HeldControlsTest, AHeldKeyStaysDownAcrossLooks)
{
    HeldControls::keyEvent(KEY_DOWN);
    // The array holds the key down, so each settle leaves it down.
    key[KEY_DOWN] = 1;
    for (int look = 0; look < 3; ++look) {
        EXPECT_EQ(HeldControls::directionY(), 1);
        HeldControls::settle();
    }
    key[KEY_DOWN] = 0;
    // With the array cleared and the release sent, the next read is 0 at once, with no settle.
    HeldControls::keyEvent(KEY_DOWN | Release);
    EXPECT_EQ(HeldControls::directionY(), 0);
}

} // namespace
