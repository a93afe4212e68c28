// Tests of the enemy explosions: frame cutting, 45-tick frames, removal and clearing.
#include "sprites/KaboomList.h"

#include <gtest/gtest.h>

#include "tests/player/PlayerFixtures.h"
#include "tests/support/TestSupport.h"

namespace {

class KaboomTest : public ::testing::Test {
protected:
    KaboomTest()
    {
        // The picture must exist before KaboomList is built, since construction loads it; eight 24
        // x 24 frames sit behind a one-pixel margin.
        writeFrameSheet("enemyKaboom.pcx", 1, 24, 24, 8);
        kabooms = new KaboomList;
        bmp = create_bitmap(640, 480);
    }
    ~KaboomTest() override
    {
        delete kabooms;
        destroy_bitmap(bmp);
    }

    void ticks(int n)
    {
        // Each call to update is one tick.
        for (int i = 0; i < n; ++i) kabooms->update();
    }

    // Index of the frame drawn with its top-left at (x, y), -1 for none.
    int frameAt(int x, int y)
    {
        clear_to_color(bmp, makecol(0, 0, 0));
        kabooms->draw(bmp);
        int c = getpixel(bmp, x, y);
        for (int i = 0; i < 8; ++i)
            if (c == frameColour(i)) return getpixel(bmp, x + 23, y + 23) == c ? i : -2;
        return -1;
    }

    TempDir dir;
    KaboomList* kabooms;
    BITMAP* bmp;
};

TEST_F(KaboomTest, EachFrameStaysFortyFiveTicksAndTheLastEndsAtTick360)
{
    kabooms->add(100, 50);  // during tick 0, after its update
    EXPECT_EQ(0, frameAt(100, 50));
    ticks(44);
    EXPECT_EQ(0, frameAt(100, 50));
    ticks(1);
    EXPECT_EQ(1, frameAt(100, 50));
    // 44 + 1 + 314 updates: 359 ticks in all, still in the eighth and last frame.
    ticks(7 * 45 - 1);  // tick 359
    EXPECT_EQ(7, frameAt(100, 50));
    EXPECT_EQ(1, kabooms->runningCount());
    ticks(1);
    EXPECT_EQ(0, kabooms->runningCount());
    EXPECT_EQ(-1, frameAt(100, 50));
}

TEST_F(KaboomTest, ExplosionsRunIndependently)
{
    kabooms->add(100, 50);
    kabooms->add(100, 50);
    ticks(1);
    kabooms->add(300, 200);
    EXPECT_EQ(3, kabooms->runningCount());
    EXPECT_EQ(0, frameAt(300, 200));
    // The first pair has now had 1 + 359 = 360 updates and ends; the third has had 359 and shows
    // frame 7.
    ticks(359);  // both of the first pair end on the same tick
    EXPECT_EQ(1, kabooms->runningCount());
    EXPECT_EQ(-1, frameAt(100, 50));
    EXPECT_EQ(7, frameAt(300, 200));
    ticks(1);
    EXPECT_EQ(0, kabooms->runningCount());
}

TEST_F(KaboomTest, ClearStopsEveryExplosionAndKeepsTheFrames)
{
    kabooms->add(100, 50);
    kabooms->add(200, 50);
    ticks(100);
    kabooms->clear();
    EXPECT_EQ(0, kabooms->runningCount());
    EXPECT_EQ(-1, frameAt(100, 50));
    kabooms->add(10, 20);
    // A new explosion after clear still draws frame 0, so clear leaves the frames loaded.
    EXPECT_EQ(0, frameAt(10, 20));
}

TEST(KaboomPicture, MissingOrSmallPictureIsReportedByName)
{
    TempDir dir;
    FailCatcher catcher;
    for (bool present : {false, true}) {
        // 192 x 24 is eight bare 24 x 24 frames with no room for the one-pixel margin; in the
        // first pass the file is absent.
        if (present) writeSolidPcx("enemyKaboom.pcx", 192, 24);  // no room for the margin
        try {
            KaboomList kabooms;
            FAIL() << "no failure reported";
        } catch (const AssetFailure& failure) {
            EXPECT_NE(std::string(failure.what()).find("enemyKaboom.pcx"), std::string::npos) << failure.what();
        }
    }
}

} // namespace
