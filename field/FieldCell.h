// FieldCell: one occupied place of the mushroom field.
#pragma once

struct FieldCell {
    int kind = 0;   // MushroomKind
    int x = 0;      // top-left corner in pixels
    int y = 0;
    int image = 0;  // frame in the kind's image list; for a Mushroom its damage stage
};
