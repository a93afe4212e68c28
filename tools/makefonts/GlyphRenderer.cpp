// GlyphRenderer: renders single characters of a TrueType face with FreeType as coverage masks.
#include "tools/makefonts/GlyphRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_DRIVER_H

GlyphRenderer::GlyphRenderer() = default;

GlyphRenderer::~GlyphRenderer()
{
    // The face is released before the library it was created in.
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
}

bool GlyphRenderer::open(const std::string& path, int pixelWidth, int pixelHeight, bool mono)
{
    mono_ = mono;
    // The library is started on the first open and reused by later ones.
    if (!library_ && FT_Init_FreeType(&library_) != 0) {
        error_ = "FreeType could not start";
        return false;
    }
    // The classic interpreter hints both directions, which keeps two-level ink crisp.
    if (mono) {
        FT_UInt version = TT_INTERPRETER_VERSION_35;
        FT_Property_Set(library_, "truetype", "interpreter-version", &version);
    }
    // Opening again replaces the face that was open before.
    if (face_) FT_Done_Face(face_);
    face_ = nullptr;
    if (FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
        error_ = "cannot open font " + path;
        return false;
    }
    // Width and height are set separately, so the pixel width can differ from the pixel height.
    if (FT_Set_Pixel_Sizes(face_, static_cast<FT_UInt>(pixelWidth), static_cast<FT_UInt>(pixelHeight)) != 0) {
        error_ = "font " + path + " cannot be scaled";
        return false;
    }
    return true;
}

// A character the face lacks (index 0), or one FreeType cannot load, comes back as the default
// Glyph: zero sizes, zero advance and no coverage.
Glyph GlyphRenderer::render(unsigned long code) const
{
    Glyph g;
    FT_UInt index = FT_Get_Char_Index(face_, code);
    FT_Int32 flags = FT_LOAD_RENDER | (mono_ ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
    if (index == 0 || FT_Load_Glyph(face_, index, flags) != 0) return g;

    FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    // The advance is in 26.6 fixed point, so adding 32 before shifting by 6 rounds to the nearest
    // pixel: 448 (7.0 px) gives 7, and 480 (7.5 px) gives 512 >> 6 = 8.
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.rows = static_cast<int>(bm.rows);
    g.coverage.assign(static_cast<size_t>(g.width * g.rows), 0);
    for (int y = 0; y < g.rows; ++y) {
        // Rows start pitch bytes apart, which need not equal the width.
        const unsigned char* row = bm.buffer + y * bm.pitch;
        for (int x = 0; x < g.width; ++x) {
            // Two-level bitmaps pack eight pixels into a byte, leftmost in the top bit: x = 10
            // reads byte 1, bit 5. A set bit becomes 255, so both modes yield coverage 0..255.
            int v = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255 : row[x];
            g.coverage[static_cast<size_t>(y * g.width + x)] = static_cast<unsigned char>(v);
        }
    }
    return g;
}
