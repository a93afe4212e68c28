// PictureHold: a shared count whose end runs the release.
#include "sprites/PictureHold.h"

PictureHold::PictureHold(std::function<void()> release)
    : release_(nullptr, [release = std::move(release)](const void*) { release(); })
{
}

PictureHold PictureHold::frames(std::vector<std::vector<SpriteFrame>> lists)
{
    return PictureHold([lists = std::move(lists)]() mutable {
        for (std::vector<SpriteFrame>& list : lists) destroyFrames(list);
    });
}
