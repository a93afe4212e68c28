// FrameRows: reads the book, checks every frame's grid and size, outlines and places them.
#include "tools/makesprites/FrameRows.h"

#include <cstdio>

#include "tools/common/Palette.h"
#include "tools/makesprites/SheetPicture.h"
#include "tools/makesprites/SpriteBook.h"

namespace {

// With one row only the column is used: prefix "legs", rows 1, column 3 gives "legs3"; with rows
// 2, row 1 and column 3 gives "legs1_3".
std::string gridName(const std::string& prefix, int rows, int row, int column)
{
    if (rows == 1) return prefix + std::to_string(column);
    return prefix + std::to_string(row) + "_" + std::to_string(column);
}

} // namespace

// The sheet is written only after every grid has passed its checks, so a fault in any grid leaves
// no file behind.
bool FrameRows::make(const std::string& bookPath, const std::string& sheetName, const std::string& prefix,
                     int columns, int rows, int w, int h)
{
    SpriteBook book(bookPath);
    if (!book.ok()) {
        std::fprintf(stderr, "makesprites: %s\n", book.error().c_str());
        return false;
    }
    // The sheet has one w x h cell per grid; for example, 8 columns and 2 rows of 16 x 16 give a
    // 128 x 32 picture.
    SheetPicture sheet(w * columns, h * rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            std::string name = gridName(prefix, rows, r, c);
            // grid() would quietly turn characters without a colour into transparent pixels, so
            // drawable() is checked first.
            if (!book.drawable(name)) {
                std::fprintf(stderr, "makesprites: %s: grid %s is missing or uses a character without a colour\n",
                             bookPath.c_str(), name.c_str());
                return false;
            }
            PixelGrid frame = book.grid(name);
            // A smaller grid would leave part of its cell magenta, and a larger one would spill
            // into the next cell.
            if (frame.width() != w || frame.height() != h) {
                std::fprintf(stderr, "makesprites: %s: grid %s is %d x %d, not %d x %d\n", bookPath.c_str(),
                             name.c_str(), frame.width(), frame.height(), w, h);
                return false;
            }
            // The outline can only fill transparent pixels inside the grid, so artwork that
            // touches the cell's edge gets no outline on that side.
            frame.outline(palette::Outline);
            sheet.place(frame, w * c, h * r);
        }
    if (sheet.save(sheetName)) return true;
    std::fprintf(stderr, "makesprites: cannot write %s\n", sheetName.c_str());
    return false;
}
