// Assets: pictures load whole; missing, cut or too-small pictures are reported by name.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/Assets.h"
#include "tests/support/TestSupport.h"

namespace {

class AssetsTest : public ::testing::Test {
protected:
    TempDir dir;
    FailCatcher catcher;
};

TEST_F(AssetsTest, LoadsAWholePictureAndCutsFrames)
{
    // The sheet is exactly 40 x 20, the same as the minimum passed to loadSheet, so a picture at
    // its minimum size is accepted.
    writeSolidPcx("sheet.pcx", 40, 20, makecol(10, 20, 30));
    BITMAP* sheet = Assets::loadSheet("sheet.pcx", 40, 20);
    ASSERT_NE(sheet, nullptr);
    // Frame pixel (0, 0) comes from sheet (30, 10), inside the sheet, but frame pixel (15, 15)
    // would come from sheet (45, 25), past both the right and the bottom edge.
    BITMAP* frame = Assets::cutFrame(sheet, 30, 10, 16, 16);
    EXPECT_EQ(getpixel(frame, 0, 0), makecol(10, 20, 30));
    EXPECT_EQ(getpixel(frame, 15, 15), makecol(255, 0, 255));  // beyond the sheet stays transparent
    // The test owns both bitmaps it got back and frees them itself, the frame first.
    destroy_bitmap(frame);
    destroy_bitmap(sheet);
}

TEST_F(AssetsTest, BadPicturesAreReportedByName)
{
    // small.pcx is 10 x 10, below the 16 x 16 its case asks for.
    writeSolidPcx("small.pcx", 10, 10);
    writeSolidPcx("whole.pcx", 64, 64, makecol(1, 2, 3));
    std::string bytes = dir.readFile("whole.pcx");
    // cut.pcx keeps the first half of a valid file, so its pixel data stops early; header.pcx
    // keeps 60 bytes, fewer than the 128 of a PCX header.
    dir.writeFile("cut.pcx", bytes.substr(0, bytes.size() / 2));
    dir.writeFile("header.pcx", bytes.substr(0, 60));
    dir.writeFile("text.pcx", std::string(400, 'x'));

    struct Case {
        const char* file;
        int minW, minH;
    } cases[] = {{"missing.pcx", 1, 1}, {"small.pcx", 16, 16}, {"cut.pcx", 1, 1},
                 {"header.pcx", 1, 1}, {"text.pcx", 1, 1}};
    // missing.pcx is never written; a return from loadSheet counts as a failure, and only an
    // AssetFailure whose message holds the file's name passes.
    for (const Case& c : cases) {
        try {
            Assets::loadSheet(c.file, c.minW, c.minH);
            ADD_FAILURE() << c.file << " was accepted";
        } catch (const AssetFailure& e) {
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
        }
    }
}

} // namespace

namespace {

// Crafted headers that promise what no picture of the game has; each would make the library
// allocate gigabytes or read past its buffers.
TEST_F(AssetsTest, CraftedHeadersAreRefusedByName)
{
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"65535 x 65535, one byte a line, data enough", craftedPcx(65535, 65535, 1, 1, 65535)},
        {"65535 x 65535, full lines claimed", craftedPcx(65535, 65535, 65535, 3, 4000)},
        {"one pixel over the width limit", craftedPcx(Assets::MaxPictureSide + 1, 1, Assets::MaxPictureSide + 1, 1, 5000)},
        {"one pixel over the height limit", craftedPcx(1, Assets::MaxPictureSide + 1, 2, 1, 9000)},
        {"lines shorter than the width", craftedPcx(64, 4, 16, 3, 4 * 3 * 16)},
        {"no width at all", craftedPcx(0, 4, 0, 1, 16)},
        {"four bits a pixel", craftedPcx(8, 8, 4, 1, 64, 4)},
        {"two colour planes", craftedPcx(8, 8, 8, 2, 128)},
    };
    for (const Case& c : cases) {
        // Every case overwrites the same file, so the message must hold that name whatever was
        // written.
        dir.writeFile("cursor.pcx", c.bytes);
        try {
            // The returned bitmap is freed before the failure is recorded, so an accepted case
            // does not leak.
            destroy_bitmap(Assets::loadPicture("cursor.pcx"));
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const AssetFailure& e) {
            EXPECT_NE(std::string(e.what()).find("cursor.pcx"), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST_F(AssetsTest, PicturesUpToTheSizeLimitStillLoad)
{
    // Exactly MaxPictureSide wide is accepted, while MaxPictureSide + 1 is refused in the test
    // above: the limit is inclusive.
    dir.writeFile("edge.pcx", craftedPcx(Assets::MaxPictureSide, 2, Assets::MaxPictureSide, 1, 2L * Assets::MaxPictureSide + 769));
    BITMAP* edge = Assets::loadPicture("edge.pcx");
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->w, Assets::MaxPictureSide);
    EXPECT_EQ(edge->h, 2);
    destroy_bitmap(edge);
    // pcxProblem gives an empty string for a file loadPicture accepts, and a message with
    // "missing" for an absent file.
    EXPECT_EQ(Assets::pcxProblem("edge.pcx"), "");
    EXPECT_NE(Assets::pcxProblem("nothing.pcx").find("missing"), std::string::npos);
}

} // namespace
