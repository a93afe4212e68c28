// PixelMask: masks built from pictures, and the stripe-wise overlap test checked against a
// pixel-by-pixel reference over many sizes and every offset around the two rectangles.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "sprites/PixelMask.h"
#include "tests/support/TestSupport.h"

namespace {

// A mask held in a buffer whose words before and after the mask are all ones, so that any read
// outside the mask's own words turns into a false hit.
class PaddedMask {
public:
    PaddedMask(int w, int h, const std::vector<bool>& pixels) : w_(w), h_(h), pixels_(pixels)
    {
        const int stripes = (w - 1) / 32 + 1;
        buffer_.assign(Pad + 2 + stripes * h + Pad, 0xFFFFFFFFu);
        mask_ = reinterpret_cast<PixelMask*>(buffer_.data() + Pad);
        mask_->w = w;
        mask_->h = h;
        uint32_t* words = mask_->words();
        for (int i = 0; i < stripes * h; ++i) words[i] = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (at(x, y)) words[y + h * (x / 32)] |= 1u << (x % 32);
    }
    bool at(int x, int y) const { return pixels_[y * w_ + x]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    const PixelMask* mask() const { return mask_; }
    int w() const { return w_; }
    int h() const { return h_; }

private:
    static const int Pad = 8;
    int w_, h_;
    std::vector<bool> pixels_;
    std::vector<uint32_t> buffer_;
    PixelMask* mask_ = nullptr;
};

std::vector<bool> randomPixels(int w, int h, double density, unsigned seed)
{
    std::mt19937 gen(seed);
    std::bernoulli_distribution set(density);
    std::vector<bool> pixels(w * h);
    for (int i = 0; i < w * h; ++i) pixels[i] = set(gen);
    return pixels;
}

std::vector<bool> filledPixels(int w, int h) { return std::vector<bool>(w * h, true); }

// The obvious answer: some pixel set in a whose place in b is inside b and set there.
bool referenceOverlap(const PaddedMask& a, const PaddedMask& b, int dx, int dy)
{
    for (int y = 0; y < a.h(); ++y)
        for (int x = 0; x < a.w(); ++x)
            if (a.at(x, y) && b.inside(x - dx, y - dy) && b.at(x - dx, y - dy)) return true;
    return false;
}

// Compares both orders of the pair at every offset from fully apart to fully apart.
void expectMatchesReference(const PaddedMask& a, const PaddedMask& b)
{
    for (int dy = -b.h() - 2; dy <= a.h() + 2; ++dy)
        for (int dx = -b.w() - 2; dx <= a.w() + 2; ++dx) {
            ASSERT_EQ(referenceOverlap(a, b, dx, dy), PixelMask::overlaps(a.mask(), b.mask(), dx, dy))
                << "a " << a.w() << "x" << a.h() << ", b " << b.w() << "x" << b.h() << " at dx " << dx
                << ", dy " << dy;
            ASSERT_EQ(PixelMask::overlaps(a.mask(), b.mask(), dx, dy),
                      PixelMask::overlaps(b.mask(), a.mask(), -dx, -dy))
                << "swapped at dx " << dx << ", dy " << dy;
        }
}

struct SizePair {
    int aw, ah, bw, bh;
};

// Sizes of the game's sprites and widths around the 32-column stripes.
const SizePair Sizes[] = {
    {24, 16, 16, 16},  // player against a cell
    {16, 16, 3, 8},    // cell against a bullet
    {40, 40, 24, 16},  // poison cloud against the player
    {20, 20, 16, 8},   // mushroom burst against a purple blast
    {48, 6, 40, 5},    // b reaches past a's last stripe
    {64, 4, 32, 4},    // shift 0 lands on a's second stripe
    {33, 5, 33, 4},    // one column in a second stripe
    {32, 3, 32, 3},    // exactly one stripe each
    {96, 3, 65, 4},    // three stripes against three
    {70, 3, 1, 1},     // a single pixel everywhere on a wide mask
    {1, 1, 1, 1},
};

} // namespace

TEST(PixelMaskOverlap, MatchesPixelReferenceForSparseAndFullMasks)
{
    unsigned seed = 1;
    for (const SizePair& s : Sizes) {
        for (double density : {0.08, 0.5}) {
            PaddedMask a(s.aw, s.ah, randomPixels(s.aw, s.ah, density, seed++));
            PaddedMask b(s.bw, s.bh, randomPixels(s.bw, s.bh, density, seed++));
            expectMatchesReference(a, b);
        }
        PaddedMask fullA(s.aw, s.ah, filledPixels(s.aw, s.ah));
        PaddedMask fullB(s.bw, s.bh, filledPixels(s.bw, s.bh));
        expectMatchesReference(fullA, fullB);
    }
}

TEST(PixelMaskOverlap, SinglePixelsMeetOnlyAtTheirOwnPlace)
{
    // One set pixel in each, placed at stripe edges: only one offset makes them meet.
    const int points[][2] = {{0, 0}, {31, 2}, {32, 1}, {47, 3}};
    for (auto pa : points)
        for (auto pb : points) {
            std::vector<bool> pixA(48 * 4, false), pixB(48 * 4, false);
            pixA[pa[1] * 48 + pa[0]] = true;
            pixB[pb[1] * 48 + pb[0]] = true;
            PaddedMask a(48, 4, pixA), b(48, 4, pixB);
            expectMatchesReference(a, b);
            EXPECT_TRUE(PixelMask::overlaps(a.mask(), b.mask(), pa[0] - pb[0], pa[1] - pb[1]));
        }
}

TEST(PixelMaskOverlap, TouchingRectanglesDoNotOverlap)
{
    PaddedMask a(24, 16, filledPixels(24, 16)), b(24, 16, filledPixels(24, 16));
    struct Case {
        int dx, dy;
        bool hit;
    } cases[] = {{24, 0, false}, {23, 0, true}, {-24, 0, false}, {-23, 0, true}, {0, 16, false},
                 {0, 15, true},  {0, -16, false}, {0, -15, true}, {23, 15, true}, {-23, -15, true},
                 {24, 15, false}, {-23, -16, false}};
    for (const Case& c : cases)
        EXPECT_EQ(c.hit, PixelMask::overlaps(a.mask(), b.mask(), c.dx, c.dy)) << c.dx << ", " << c.dy;
}

TEST(PixelMaskOverlap, NegativeOffsetEqualsSwappedMasks)
{
    PaddedMask a(24, 16, randomPixels(24, 16, 0.1, 7)), b(40, 40, randomPixels(40, 40, 0.1, 8));
    for (int dy = -45; dy <= 20; ++dy)
        for (int dx = -45; dx <= 30; ++dx)
            ASSERT_EQ(PixelMask::overlaps(a.mask(), b.mask(), dx, dy),
                      PixelMask::overlaps(b.mask(), a.mask(), -dx, -dy));
    std::vector<bool> corner(24 * 16, false);
    corner[0] = true;
    PaddedMask c(24, 16, corner), d(24, 16, std::vector<bool>(24 * 16, false));
    std::vector<bool> far(24 * 16, false);
    far[3 * 24 + 5] = true;
    PaddedMask e(24, 16, far);
    EXPECT_TRUE(PixelMask::overlaps(c.mask(), e.mask(), -5, -3));
    EXPECT_TRUE(PixelMask::overlaps(e.mask(), c.mask(), 5, 3));
    EXPECT_FALSE(PixelMask::overlaps(c.mask(), d.mask(), 0, 0));
}

TEST(PixelMaskOverlap, CheckerboardAgainstItsComplement)
{
    const int w = 40, h = 6;
    std::vector<bool> board(w * h), inverse(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            board[y * w + x] = (x + y) % 2 == 0;
            inverse[y * w + x] = (x + y) % 2 == 1;
        }
    PaddedMask a(w, h, board), b(w, h, inverse);
    for (int dy = -h + 1; dy < h; ++dy)
        for (int dx = -w + 1; dx < w; ++dx) {
            const bool hit = PixelMask::overlaps(a.mask(), b.mask(), dx, dy);
            // Two neighbouring shared pixels always hold one set pixel of the board.
            const bool twoShared = (w - std::abs(dx)) * (h - std::abs(dy)) >= 2;
            if ((dx + dy) % 2 == 0) {
                EXPECT_FALSE(hit) << dx << ", " << dy;
            } else if (twoShared) {
                EXPECT_TRUE(hit) << dx << ", " << dy;
            }
        }
}

TEST(PixelMaskFromBitmap, SetsABitForEveryNonMagentaPixelInStripes)
{
    BITMAP* bmp = solidBitmap(33, 3, makecol(255, 0, 255));
    putpixel(bmp, 32, 1, makecol(0, 0, 0));
    putpixel(bmp, 0, 2, makecol(255, 0, 254));
    putpixel(bmp, 31, 0, makecol(10, 200, 30));
    PixelMask* mask = PixelMask::fromBitmap(bmp);
    ASSERT_NE(nullptr, mask);
    EXPECT_EQ(33, mask->w);
    EXPECT_EQ(3, mask->h);
    EXPECT_EQ(2, mask->stripes());
    const uint32_t* words = mask->words();
    EXPECT_EQ(1u << 31, words[0]);
    EXPECT_EQ(0u, words[1]);
    EXPECT_EQ(1u, words[2]);
    EXPECT_EQ(0u, words[3 + 0]);
    EXPECT_EQ(1u, words[3 + 1]);  // pixel (32, 1): bit 0 of word y + h
    EXPECT_EQ(0u, words[3 + 2]);
    PixelMask::destroy(mask);
    destroy_bitmap(bmp);
}

TEST(PixelMaskFromBitmap, AllMagentaOverlapsNothingAndFullOverlapsItself)
{
    BITMAP* clear = solidBitmap(40, 40, makecol(255, 0, 255));
    BITMAP* full = solidBitmap(40, 40);
    PixelMask* none = PixelMask::fromBitmap(clear);
    PixelMask* all = PixelMask::fromBitmap(full);
    for (int d = -39; d < 40; d += 3) {
        EXPECT_FALSE(PixelMask::overlaps(none, all, d, d / 2));
        EXPECT_FALSE(PixelMask::overlaps(all, none, d, -d / 2));
        EXPECT_TRUE(PixelMask::overlaps(all, all, d, -d / 2));
    }
    // The unused bits of the last stripe stay clear.
    for (int y = 0; y < 40; ++y) EXPECT_EQ(0xFFu, all->words()[40 + y]);
    PixelMask::destroy(none);
    PixelMask::destroy(all);
    PixelMask::destroy(nullptr);
    destroy_bitmap(clear);
    destroy_bitmap(full);
}
