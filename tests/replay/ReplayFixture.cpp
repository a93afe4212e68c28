// ReplayFixture: set-up and tear-down of headless whole games.
#include "tests/replay/ReplayFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "gameplay/GameSounds.h"
#include "gameplay/SharedPictures.h"
#include "gameplay/StatusBar.h"
#include "platform/BackBuffer.h"
#include "platform/QuitSignal.h"
#include "tests/soak/SoakGame.h"
#include "text/TextFx.h"

ReplayFixture::ReplayFixture()
{
    // Only files with a .pcx, .wav or .xm extension in GAME_DIR are handed to copyGameFile; any
    // other entry is skipped.
    for (const auto& entry : std::filesystem::directory_iterator(GAME_DIR)) {
        std::string ext = entry.path().extension().string();
        if (ext == ".pcx" || ext == ".wav" || ext == ".xm") copyGameFile(entry.path().filename().string());
    }
    FSOUND_Init(44100, 32, 0);
    loadGameSounds();
    StatusBar::load();
    SharedPictures::load();
    createBackBuffer();
    game.create();
}

// Tear-down runs roughly in reverse order of set-up, and the quit request is cleared so that the
// next test does not begin with a quit left from this one.
ReplayFixture::~ReplayFixture()
{
    game.destroy();
    destroyBackBuffer();
    SharedPictures::free();
    StatusBar::free();
    FSOUND_Close();
    clearQuitRequest();
}

std::vector<unsigned char> ReplayFixture::playGame(unsigned seed, long quitAfter)
{
    // Each game runs on the fixture's one set of game objects, so a game starts from whatever
    // earlier games left behind.
    SoakGame player(game, seed);
    return player.play(quitAfter);
}

ReplayOutcome ReplayFixture::replay(const std::vector<unsigned char>& recording)
{
    return ReplayRun::play(game, recording, false);
}

std::vector<unsigned char> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened leaves the stream failed, so the iterator range is empty and an
    // empty vector is returned.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
