// Assets: pictures load whole; missing, cut or too-small pictures are reported by name.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "shell/Assets.h"
#include "tests/support/TestSupport.h"

namespace {

// Each test gets fresh fixture members, built before it runs and destroyed after it.
class AssetsTest : public ::testing::Test {
protected:
    TempDir dir;
    FailCatcher catcher;
};

TEST_F(AssetsTest, LoadsAWholePictureAndCutsFrames)
{
    writeSolidPcx("sheet.pcx", 40, 20, makecol(10, 20, 30));
    BITMAP* sheet = Assets::loadSheet("sheet.pcx", 40, 20);
    ASSERT_NE(sheet, nullptr);
    // The 16 x 16 cut at (30, 10) overhangs the 40 x 20 sheet: frame pixel (0, 0) reads sheet (30,
    // 10), while (15, 15) would be (45, 25), outside it.
    BITMAP* frame = Assets::cutFrame(sheet, 30, 10, 16, 16);
    EXPECT_EQ(getpixel(frame, 0, 0), makecol(10, 20, 30));
    EXPECT_EQ(getpixel(frame, 15, 15), makecol(255, 0, 255));  // beyond the sheet stays transparent
    destroy_bitmap(frame);
    destroy_bitmap(sheet);
}

TEST_F(AssetsTest, BadPicturesAreReportedByName)
{
    writeSolidPcx("small.pcx", 10, 10);
    writeSolidPcx("whole.pcx", 64, 64, makecol(1, 2, 3));
    std::string bytes = dir.readFile("whole.pcx");
    // The first half of a valid file, then just its first 60 bytes, then 400 bytes of text.
    dir.writeFile("cut.pcx", bytes.substr(0, bytes.size() / 2));
    dir.writeFile("header.pcx", bytes.substr(0, 60));
    dir.writeFile("text.pcx", std::string(400, 'x'));

    struct Case {
        const char* file;
        int minW, minH;
    } cases[] = {{"missing.pcx", 1, 1}, {"small.pcx", 16, 16}, {"cut.pcx", 1, 1},
                 {"header.pcx", 1, 1}, {"text.pcx", 1, 1}};
    for (const Case& c : cases) {
        try {
            Assets::loadSheet(c.file, c.minW, c.minH);
            // Reached only when loadSheet returns instead of throwing.
            ADD_FAILURE() << c.file << " was accepted";
        } catch (const AssetFailure& e) {
            // The error must name the file.
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
        }
    }
}

} // namespace
