// PadTyping: d-pad and Start presses turned into the keys of a typed name.
#include "screens/PadTyping.h"

#include <allegro.h>

#include <cstring>

const char PadTyping::Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";

std::vector<PadTyping::Key> PadTyping::update(const PadState& pad)
{
    std::vector<Key> keys;
    const int count = int(std::strlen(Letters));
    int stepY = pad.padY != last_.padY ? pad.padY : 0;
    if (stepY != 0) {
        // The first press at a place shows the letter; the next ones change it.
        if (placed_) {
            letter_ = (letter_ - stepY + count) % count;  // up is the next letter
            keys.push_back({KEY_BACKSPACE, 8});
        }
        keys.push_back({KEY_A, Letters[letter_]});
        placed_ = true;
    }
    if (pad.padX > 0 && last_.padX <= 0) placed_ = false;
    if (pad.padX < 0 && last_.padX >= 0) {
        keys.push_back({KEY_BACKSPACE, 8});
        placed_ = false;
    }
    if (pad.start && !last_.start) keys.push_back({KEY_ENTER, '\r'});
    last_ = pad;
    return keys;
}
