// FieldKaboom: a running burst where a field cell was destroyed, a harmless mushroom burst or a
// deadly poison cloud.
#pragma once

enum FieldKaboomKind : int {
    MushroomKaboom = 1,
    PoisonKaboom = 2,
};

struct FieldKaboom {
    int kind = MushroomKaboom;  // FieldKaboomKind
    int ticks = 10;             // ticks left before the next frame
    int x = 0;                  // top-left corner of the frame in pixels
    int y = 0;
    int frame = 0;              // frame shown and used for collisions

    // The first frame shows for 10 ticks, every later one for the kind's frame time.
    static FieldKaboom start(int kind, int x, int y);
    // One tick; false once the last of frameCount frames has shown its time.
    bool update(int frameCount);
};
