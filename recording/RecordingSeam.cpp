// RecordingSeam: the seam's reads and loops handed to the recorder.
#include "recording/RecordingSeam.h"

#include "recording/GameRecorder.h"

RecordingSeam::RecordingSeam(SeamPlace& place, GameRecorder& recorder) : RecordSeam(place), recorder_(recorder)
{
    // The recording opens with a Game loop, which a replay requires before anything else.
    recorder_.openLoop(Game);
}

bool RecordingSeam::stop()
{
    loopEnds();
    place_.kind = Game;
    return true;
}

void RecordingSeam::loopEnds()
{
    recorder_.closeLoop(place_.loopTicks, place_.lastPassStart, closingCheck());
}

void RecordingSeam::loopBegins(Loop kind)
{
    recorder_.openLoop(kind);
}

void RecordingSeam::marked()
{
    recorder_.mark(place_.loopCheck);
}

unsigned RecordingSeam::seed(unsigned wanted)
{
    recorder_.seed(wanted);
    // Recording leaves the seed as it is; only the replay puts the recorded seed in its place.
    return wanted;
}

void RecordingSeam::pointer(int& x, int& y)
{
    // Only a change is written, as a move from the last position read; a read with no change
    // writes nothing.
    if (x == place_.pointerX && y == place_.pointerY) return;
    recorder_.pointer(place_.position(), x - place_.pointerX, y - place_.pointerY);
    place_.pointerX = x;
    place_.pointerY = y;
}

bool RecordingSeam::flag(unsigned bit, bool live)
{
    // Only a flag that differs from its last read value is written; the stored flags are updated
    // so the next read compares against it.
    if (live != ((place_.flags & bit) != 0)) {
        recorder_.toggle(place_.position(), bit);
        place_.flags ^= bit;
    }
    return live;
}
