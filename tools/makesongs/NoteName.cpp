// NoteName: letter, optional sharp or flat, one octave digit.
#include "tools/makesongs/NoteName.h"

namespace notename {

int parse(const std::string& text)
{
    static const int semitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.size() < 2 || text.size() > 3 || text[0] < 'A' || text[0] > 'G') return 0;
    int note = semitone[text[0] - 'A'];
    size_t at = 1;
    if (text[at] == '#' || text[at] == 'b') note += text[at++] == '#' ? 1 : -1;
    if (at + 1 != text.size() || text[at] < '0' || text[at] > '7') return 0;
    note += 12 * (text[at] - '0') + 1;
    return note >= 1 && note <= 96 ? note : 0;
}

}  // namespace notename
