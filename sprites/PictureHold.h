// PictureHold: keeps the pictures an object loaded alive for as long as the object or any copy of
// it lives. The object and its copies hold plain pointers to the pictures and only read them, so a
// game copied for a snapshot copies pointers, never a picture; the last copy to go frees them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "sprites/SpriteFrame.h"

class PictureHold {
public:
    PictureHold() = default;
    // Frees with release once the last copy of this hold is gone.
    explicit PictureHold(std::function<void()> release);
    // Holds the bitmaps and masks of every frame list given.
    static PictureHold frames(std::vector<std::vector<SpriteFrame>> lists);

private:
    std::shared_ptr<const void> release_;
};
