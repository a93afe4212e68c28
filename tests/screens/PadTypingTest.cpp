// A name typed with a pad: up and down step the letter at the place, right goes on to the next
// place, left takes a letter back, Start confirms; held buttons type once.
#include "screens/PadTyping.h"

#include <gtest/gtest.h>

#include <allegro.h>

#include <string>

#include "screens/NameEntry.h"

namespace {

// The d-pad's x and y (or Start) for one frame, then everything let go for one frame.
struct Press {
    int padX, padY;
    bool start;
};

TEST(PadTypingTest, TheDpadStepsLettersAndPlacesAndStartConfirms)
{
    struct Case {
        const char* what;
        std::vector<Press> presses;
        const char* name;
        bool done;
    } cases[] = {
        {"the first press shows A", {{0, -1, false}}, "A", false},
        {"up steps on", {{0, -1, false}, {0, -1, false}, {0, -1, false}}, "C", false},
        {"down steps back round to the space (kept, not cleaned, until done)", {{0, 1, false}, {0, 1, false}}, " ", false},
        {"right goes on to the next place", {{0, -1, false}, {1, 0, false}, {0, -1, false}, {0, -1, false}}, "AB", false},
        {"left takes the letter back", {{0, -1, false}, {1, 0, false}, {0, -1, false}, {-1, 0, false}}, "A", false},
        {"Start confirms", {{0, -1, false}, {0, -1, false}, {0, 0, true}}, "B", true},
    };
    for (const Case& c : cases) {
        PadTyping typing;
        NameEntry entry;
        for (const Press& p : c.presses) {
            PadState pad;
            pad.padX = p.padX;
            pad.padY = p.padY;
            pad.start = p.start;
            for (int frame = 0; frame < 3; ++frame)  // held for three frames: one press
                for (PadTyping::Key k : typing.update(pad)) entry.key(k.scancode, k.ascii);
            for (PadTyping::Key k : typing.update(PadState())) entry.key(k.scancode, k.ascii);
        }
        EXPECT_EQ(entry.name(), c.name) << c.what;
        EXPECT_EQ(entry.done(), c.done) << c.what;
    }
}

} // namespace
