// Ink: names for the 32 palette colours (indices into palette::Colours) the pictures use.
#pragma once

#include <vector>

namespace ink {

enum : int {
    Clear = -1, // the transparent magenta
    Black = 0, Night, Plum, Umber, Brown, Orange, Tan, Cream,
    Yellow, LightGreen, Green, Teal, Moss, Olive, Slate, Indigo,
    Steel, Blue, Sky, Cyan, Ice, White, Silver, Grey,
    DarkGrey, Stone, Purple, Red, Rose, Orchid, Khaki, Ochre,
};

// A material's shades, darkest first.
using Ramp = std::vector<int>;

} // namespace ink
