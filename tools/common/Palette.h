// Palette: the 32 colours every picture of the game is drawn with, plus the transparent magenta.
#pragma once

#include <cstdint>

namespace palette {

// RGB values packed as 0xRRGGBB, darkest outline first.
constexpr uint32_t Colours[32] = {
    0x000000, 0x222034, 0x45283c, 0x663931, 0x8f563b, 0xdf7126, 0xd9a066, 0xeec39a,
    0xfbf236, 0x99e550, 0x6abe30, 0x37946e, 0x4b692f, 0x524b24, 0x323c39, 0x3f3f74,
    0x306082, 0x5b6ee1, 0x639bff, 0x5fcde4, 0xcbdbfc, 0xffffff, 0x9badb7, 0x847e87,
    0x696a6a, 0x595652, 0x76428a, 0xac3232, 0xd95763, 0xd77bba, 0x8f974a, 0x8a6f30,
};

constexpr uint32_t Transparent = 0xff00ff;
constexpr uint32_t Outline = 0x222034;

constexpr int red(uint32_t c) { return static_cast<int>((c >> 16) & 0xff); }
constexpr int green(uint32_t c) { return static_cast<int>((c >> 8) & 0xff); }
constexpr int blue(uint32_t c) { return static_cast<int>(c & 0xff); }

} // namespace palette
