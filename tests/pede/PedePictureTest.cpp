// Tests that every head image and every leg frame of every heading is cut from its own cell of the
// sheets: each cell of the fixture sheets has its own colour and its own transparent dot.
#include <gtest/gtest.h>

#include "tests/pede/PedeFixtures.h"

namespace {

int magenta() { return makecol(255, 0, 255); }

// Cell (col, row) of a sheet: its colour and the place of its transparent dot.
int cellColour(bool head, int col, int row)
{
    return head ? makecol(250, 20 + 60 * col, 20) : makecol(10 + 30 * col, 20 + 50 * row, 200);
}
int dotX(int col, int row) { return (row * 8 + col) % 16; }
int dotY(int col, int row) { return 4 + (row * 8 + col) / 16; }

void writeCellSheet(const char* name, bool head, int cols, int rows)
{
    BITMAP* sheet = create_bitmap(16 * cols, 16 * rows);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            rectfill(sheet, 16 * col, 16 * row, 16 * col + 15, 16 * row + 15, cellColour(head, col, row));
            putpixel(sheet, 16 * col + dotX(col, row), 16 * row + dotY(col, row), magenta());
        }
    save_pcx(name, sheet, nullptr);
    destroy_bitmap(sheet);
}

class PictureTest : public SwarmTest {
protected:
    PictureTest()
    {
        writeCellSheet("pedeHead.pcx", true, 4, 1);
        writeCellSheet("pedeBody.pcx", false, 8, 4);
        cells = new PedeSwarm;
        bmp = create_bitmap(64, 64);
        BITMAP* one = solidBitmap(1, 1);
        dot = PixelMask::fromBitmap(one);
        destroy_bitmap(one);
    }
    ~PictureTest() override
    {
        PixelMask::destroy(dot);
        destroy_bitmap(bmp);
        delete cells;
    }

    // Draws the one chain onto black; true when the 16 x 16 sprite at (x, y) shows cell (col, row):
    // its colour everywhere but at the cell's dot, and a mask with the same hole.
    ::testing::AssertionResult shows(const PixelMask& mask, int x, int y, bool head, int col, int row)
    {
        clear_to_color(bmp, 0);
        cells->draw(bmp);
        int dx = dotX(col, row), dy = dotY(col, row);
        for (int py = 0; py < 16; ++py)
            for (int px = 0; px < 16; ++px) {
                bool hole = px == dx && py == dy;
                int want = hole ? 0 : cellColour(head, col, row);
                if (getpixel(bmp, x + px, y + py) != want)
                    return ::testing::AssertionFailure() << "pixel " << px << "," << py << " is not cell " << col
                                                         << "," << row;
                if (PixelMask::overlaps(&mask, dot, px, py) == hole)
                    return ::testing::AssertionFailure() << "mask at " << px << "," << py;
            }
        return ::testing::AssertionSuccess();
    }

    PedeSwarm* cells = nullptr;
    BITMAP* bmp = nullptr;
    PixelMask* dot = nullptr;
};

TEST_F(PictureTest, EachHeadImageIsItsOwnCell)
{
    struct Case {
        int image, col;
    } cases[] = {{HeadUp, 0}, {HeadRight, 1}, {HeadDown, 2}, {HeadLeft, 3}};
    for (const Case& c : cases) {
        cells->chains.clear();
        PedeChain chain = layChain(20, 20, 1, 0);
        chain.headImage = c.image;
        cells->chains.push_back(chain);
        EXPECT_TRUE(shows(cells->headMask(cells->chains.front()), 20, 20, true, c.col, 0)) << "image " << c.image;
    }
}

TEST_F(PictureTest, EachHeadingAndLegFrameIsItsOwnCell)
{
    // Heading left runs along row 0 from the left; up, right and down along rows 1 to 3 from the right.
    struct Case {
        int heading, row;
        bool fromRight;
    } cases[] = {{HeadingLeft, 0, false}, {HeadingUp, 1, true}, {HeadingRight, 2, true}, {HeadingDown, 3, true}};
    for (const Case& c : cases) {
        for (int frame = 0; frame < PedeSegment::CycleLength; ++frame) {
            cells->chains.clear();
            PedeChain chain = layChain(0, 40, 1, 1);  // head out of the way, left of the bitmap
            chain.x = -40;
            chain.segments[0].path = {{20, 20}};
            chain.segments[0].heading = c.heading;
            chain.segments[0].frame = frame;
            cells->chains.push_back(chain);
            int col = c.fromRight ? 7 - frame : frame;
            EXPECT_TRUE(shows(cells->segmentMask(cells->chains.front().segments[0]), 20, 20, false, col, c.row))
                << "heading " << c.heading << ", frame " << frame;
        }
    }
}

} // namespace
