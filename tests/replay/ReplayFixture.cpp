// ReplayFixture: set-up and tear-down of headless whole games.
#include "tests/replay/ReplayFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "shell/GameSounds.h"
#include "shell/Globals.h"
#include "shell/QuitSignal.h"
#include "tests/soak/SoakGame.h"
#include "text/TextFx.h"

ReplayFixture::ReplayFixture()
{
    for (const auto& entry : std::filesystem::directory_iterator(GAME_DIR)) {
        std::string ext = entry.path().extension().string();
        if (ext == ".pcx" || ext == ".wav" || ext == ".xm") copyGameFile(entry.path().filename().string());
    }
    FSOUND_Init(44100, 32, 0);
    loadGameSounds();
    BarColour = makecol(200, 200, 200);
    AlphaFont = TextFx::buildAlphaFont("tahoma.pcx", BarColour);
    GrassPicture = load_bitmap("grass.pcx", nullptr);
    BackBuffer = create_bitmap(640, 480);
    game.create();
}

ReplayFixture::~ReplayFixture()
{
    game.destroy();
    destroy_bitmap(BackBuffer);
    BackBuffer = nullptr;
    destroy_bitmap(GrassPicture);
    GrassPicture = nullptr;
    destroy_font(AlphaFont);
    AlphaFont = nullptr;
    FSOUND_Close();
    clearQuitRequest();
    clearLeave();
}

std::vector<unsigned char> ReplayFixture::playGame(unsigned seed, long quitAfter)
{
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
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
