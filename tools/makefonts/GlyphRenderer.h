// GlyphRenderer: renders single characters of a TrueType face with FreeType as coverage masks.
#pragma once

#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

// One rendered character: its ink as coverage 0..255 and where the ink sits.
struct Glyph {
    int advance = 0; // pen advance in whole pixels
    int left = 0;    // ink columns right of the pen position (may be negative)
    int top = 0;     // ink rows above the baseline
    int width = 0;
    int rows = 0;
    std::vector<unsigned char> coverage; // width * rows, row by row; mono ink is 0 or 255

    int at(int x, int y) const { return coverage[static_cast<size_t>(y * width + x)]; }
};

class GlyphRenderer {
public:
    GlyphRenderer();
    ~GlyphRenderer();
    GlyphRenderer(const GlyphRenderer&) = delete;
    GlyphRenderer& operator=(const GlyphRenderer&) = delete;

    // Opens a face at the given pixel size (width may differ from height for a condensed
    // look); mono renders hinted two-level ink. False with error() set when it fails.
    bool open(const std::string& path, int pixelWidth, int pixelHeight, bool mono);
    const std::string& error() const { return error_; }
    // The glyph of one character code; an empty glyph when the face lacks it.
    Glyph render(unsigned long code) const;

private:
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    bool mono_ = false;
    std::string error_;
};
