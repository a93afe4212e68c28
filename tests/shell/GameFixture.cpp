// GameFixture: real objects on an empty field with no chains, creatures held still.
#include "tests/shell/GameFixture.h"

#include <filesystem>
#include <utility>

#include "shell/GameSounds.h"
#include "shell/Globals.h"

// Every .pcx, .wav and .xm file in the game folder is copied into the working folder before any is
// loaded by name. The field and chains are then emptied and the counters reset, so each test
// places exactly what it needs.
GameFixture::GameFixture()
{
    for (const auto& entry : std::filesystem::directory_iterator(GAME_DIR)) {
        std::string ext = entry.path().extension().string();
        if (ext == ".pcx" || ext == ".wav" || ext == ".xm") copyGameFile(entry.path().filename().string());
    }
    // Sound starts before the effects are loaded, and the destructor closes it only after
    // everything else is freed.
    FSOUND_Init(44100, 32, 0);
    for (auto [sample, file] : {std::pair{&DingSample, "ding.wav"}, {&FireSample, "fire.wav"},
                                {&BulletHitSample, "bulletHit.wav"}, {&MushroomExplodeSample, "mushroomExplode.wav"},
                                {&PoisonExplodeSample, "poisonExplode.wav"}, {&PlayerExplodeSample, "playerExplode.wav"}})
        *sample = loadEffect(file);
    GrassPicture = load_bitmap("grass.pcx", nullptr);
    game.create();
    game.field->cells.clear();
    game.swarm->chains.clear();
    Score = HitCount = ShotCount = 0;
    Lives = 3;
    WaveNumber = 1;
    GreenZoneBonus = HeadsOnlyBonus = true;
    // Allegro packs mouse_pos with x in the high 16 bits and y in the low 16, so this puts the
    // pointer at (320, 440).
    mouse_pos = (320 << 16) | 440;
    mouse_b = 0;
    loop = new WaveLoop(game);
    loop->begin();
    // A countdown of 2^30 ticks is never reached in a test, so chains move only when a test
    // changes it.
    loop->creatureCountdown = 1 << 30;  // chains stand still unless a test moves them
}

GameFixture::~GameFixture()
{
    // The loop was built on game, so it is deleted before game's objects are destroyed.
    delete loop;
    game.destroy();
    destroy_bitmap(GrassPicture);
    GrassPicture = nullptr;
    FSOUND_Close();
    mouse_b = 0;
}

PedeChain& GameFixture::addChain(int x, int y, int n)
{
    PedeChain c;
    c.x = x;
    c.y = y;
    c.dx = 1;
    c.countdown = 1;
    c.headImage = c.walkingHeadImage();
    // Segment i's path holds the 16 points behind the head: with x = 100, segment 1 runs from 84
    // to 99 and segment 2 from 68 to 83.
    for (int i = 1; i <= n; ++i) {
        PedeSegment s;
        for (int j = 0; j < 16; ++j) s.path.push_back({x - 16 * i + j, y});
        c.segments.push_back(s);
    }
    game.swarm->chains.push_back(c);
    return game.swarm->chains.back();
}

void GameFixture::bulletAt(int x, int y)
{
    game.bullets->clear();
    // The bullet is fired from 100 pixels below and then moved, so it is in flight exactly at (x,
    // y).
    game.bullets->fire(x, y + 100);
    game.bullets->x = x;
    game.bullets->y = y;
}

void GameFixture::holdFire(bool held)
{
    // Bit 1 of mouse_b is the left button, which the game reads as fire.
    mouse_b = held ? 1 : 0;
}

void GameFixture::ticks(int n)
{
    for (int i = 0; i < n; ++i) loop->tick();
}
