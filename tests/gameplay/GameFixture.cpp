// GameFixture: real objects on an empty field with no chains, creatures held still.
#include "tests/gameplay/GameFixture.h"

#include <filesystem>
#include <utility>

#include "gameplay/GameSounds.h"
#include "gameplay/SharedPictures.h"
#include "platform/Assets.h"

// Only the game's .pcx, .wav and .xm files are copied, by bare file name; anything else in the
// game folder is left out.
GameFixture::GameFixture()
{
    for (const auto& entry : std::filesystem::directory_iterator(GAME_DIR)) {
        std::string ext = entry.path().extension().string();
        if (ext == ".pcx" || ext == ".wav" || ext == ".xm") copyGameFile(entry.path().filename().string());
    }
    // The sound library is started before any sample is loaded from the copied files.
    FSOUND_Init(44100, 32, 0);
    for (auto [sample, file] : {std::pair{&Sounds.ding.sample, "ding.wav"}, {&Sounds.fire.sample, "fire.wav"},
                                {&Sounds.bulletHit.sample, "bulletHit.wav"}, {&Sounds.mushroomExplode.sample, "mushroomExplode.wav"},
                                {&Sounds.poisonExplode.sample, "poisonExplode.wav"}, {&Sounds.playerExplode.sample, "playerExplode.wav"}})
        *sample = Assets::loadSample(file);
    // The two wasp buzzes are loaded as looping 16-bit mono samples; the other six use
    // loadSample's own default.
    Sounds.waspBuzzNormal = Assets::loadSample("waspBuzzNormal.wav", FSOUND_16BIT_MONO_SIGNED | FSOUND_LOOP_NORMAL);
    Sounds.waspBuzzSlow = Assets::loadSample("waspBuzzSlow.wav", FSOUND_16BIT_MONO_SIGNED | FSOUND_LOOP_NORMAL);
    SharedPictures::load();
    game.create();
    // The field and swarm that create() builds are emptied so each test lays out its own wave.
    game.field->cells.clear();
    game.swarm->chains.clear();
    game.progress.score = game.progress.hits = game.progress.shots = 0;
    game.progress.lives = 3;
    game.progress.wave = 1;
    game.progress.greenZoneBonus = game.progress.headsOnlyBonus = true;
    // The pointer packs x into the high 16 bits and y into the low ones: (320 << 16) | 440 puts it
    // at x 320, y 440.
    mouse_pos = (320 << 16) | 440;
    mouse_b = 0;
    game.phase.kind = GamePhase::Wave;  // the fixture is a wave being played, as heard
    loop = new WaveLoop(game, seam);
    loop->begin();
    // A countdown of 1 << 30 ticks is never reached in a test; a test that wants moving chains
    // sets it back to 1.
    loop->creatureCountdown = 1 << 30;  // chains stand still unless a test moves them
}

GameFixture::~GameFixture()
{
    // The loop is deleted before the objects it was built on are destroyed.
    delete loop;
    game.destroy();
    SharedPictures::free();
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
    for (int i = 1; i <= n; ++i) {
        PedeSegment s;
        // Segment i gets 16 path points ending 16 * i pixels left of the head: with x 400, the
        // first runs from 384 to 399.
        for (int j = 0; j < 16; ++j) s.path.push_back({x - 16 * i + j, y});
        c.segments.push_back(s);
    }
    game.swarm->chains.push_back(c);
    return game.swarm->chains.back();
}

void GameFixture::bulletAt(int x, int y)
{
    game.bullet->clear();
    // Firing from 100 pixels lower and then moving the bullet leaves it in flight at (x, y).
    game.bullet->fire(x, y + 100);
    game.bullet->x = x;
    game.bullet->y = y;
}

void GameFixture::holdFire(bool held)
{
    mouse_b = held ? 1 : 0;
}

void GameFixture::ticks(int n)
{
    for (int i = 0; i < n; ++i) {
        loop->tick();
        sound.hear(game);
    }
}
