// GameProgress: a new game's start, and the check a recording keeps of the progress.
#include "gameplay/GameProgress.h"

#include "recording/RecordingCodec.h"

void GameProgress::reset()
{
    lives = 3;
    score = 0;
    livesShown = 0;
    wave = 1;
}

std::uint32_t GameProgress::fold(std::uint32_t check) const
{
    std::uint32_t c = RecordingCodec::fold(check, static_cast<std::uint32_t>(score));
    c = RecordingCodec::fold(c, static_cast<std::uint32_t>(lives));
    return RecordingCodec::fold(c, static_cast<std::uint32_t>(wave));
}
