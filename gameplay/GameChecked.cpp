// GameChecked: hands the game's progress to the recording seam for as long as it lives.
#include "gameplay/GameChecked.h"

#include "recording/RecordSeam.h"

GameChecked::GameChecked(const GameProgress& progress)
{
    RecordSeam::checkGame([&progress](std::uint32_t check) { return progress.fold(check); });
}

GameChecked::~GameChecked()
{
    RecordSeam::checkGame(nullptr);
}
