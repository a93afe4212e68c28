// Frame pacing: one frame per refresh period from a stepping clock, and the wave and the lives
// animation stepping exactly as before when only some passes compose a frame.
#include <cstdlib>
#include <vector>

#include "gameplay/GameSounds.h"
#include "gameplay/StatusBar.h"
#include "platform/FramePacer.h"
#include "tests/gameplay/GameFixture.h"

namespace {

// A clock the test moves by hand, in microseconds.
struct StepClock {
    std::int64_t now = 5000000;
    FramePacer::Clock fn() { return [this] { return now; }; }
};

// Due answers over `passes` passes that each take `passMicros`.
std::vector<int> duePasses(FramePacer& pacer, StepClock& clock, int passes, int passMicros)
{
    std::vector<int> due;
    for (int i = 0; i < passes; ++i) {
        if (pacer.due()) due.push_back(i);
        clock.now += passMicros;
    }
    return due;
}

TEST(FramePacerTest, PacesAtTheReportedRateOrSixty)
{
    struct Case {
        int reported, rate;
    } cases[] = {{0, 60}, {-1, 60}, {1, 60}, {23, 60}, {24, 24}, {60, 60}, {75, 75}, {144, 144},
                 {360, 360}, {1000, 60}};
    for (const Case& c : cases) {
        EXPECT_EQ(FramePacer::rateFor(c.reported), c.rate) << c.reported;
        StepClock clock;
        FramePacer pacer(c.reported, clock.fn());
        EXPECT_EQ(pacer.period(), 1000000 / c.rate) << c.reported;
    }
}

TEST(FramePacerTest, OneFramePerRefreshOutOfMillisecondPasses)
{
    struct Case {
        int rate, passMicros, passes, frames;
    } cases[] = {
        {60, 1000, 1000, 60},    // rest(1) passes: a second of them shows 60 frames
        {60, 1063, 9400, 600},   // slightly long passes keep the rhythm: 10 s, 600 frames
        {75, 1000, 1000, 75},
        {60, 20000, 50, 50},     // passes longer than a refresh: every pass shows its frame
    };
    for (const Case& c : cases) {
        StepClock clock;
        FramePacer pacer(c.rate, clock.fn());
        std::vector<int> due = duePasses(pacer, clock, c.passes, c.passMicros);
        EXPECT_EQ(static_cast<int>(due.size()), c.frames) << c.rate << " Hz, " << c.passMicros << " us";
        ASSERT_FALSE(due.empty());
        EXPECT_EQ(due.front(), 0) << "the first pass shows its frame";
        for (size_t i = 1; i < due.size(); ++i) {
            std::int64_t gap = std::int64_t(due[i] - due[i - 1]) * c.passMicros;
            EXPECT_GE(gap, std::min<std::int64_t>(pacer.period() - c.passMicros, c.passMicros)) << i;
            EXPECT_LE(gap, pacer.period() + c.passMicros) << i;
        }
    }
}

TEST(FramePacerTest, AnswersOncePerPeriodAndStartsAfreshAfterAPause)
{
    StepClock clock;
    FramePacer pacer(60, clock.fn());
    EXPECT_TRUE(pacer.due());
    EXPECT_FALSE(pacer.due()) << "the same moment never shows two frames";
    clock.now += 16666;
    EXPECT_TRUE(pacer.due());
    // A screen that showed nothing for a while (the pause, the intro's wait) gets its first
    // frame at once and the next one a whole period later, not a burst to catch up.
    clock.now += 3000000;
    EXPECT_TRUE(pacer.due());
    clock.now += 1000;
    EXPECT_FALSE(pacer.due());
    clock.now += 15666;
    EXPECT_TRUE(pacer.due());
}

// A loop that sleeps between passes (the wave) sleeps no longer than until the next frame.
TEST(FramePacerTest, TellsHowLongUntilTheNextFrame)
{
    StepClock clock;
    FramePacer pacer(60, clock.fn());
    EXPECT_EQ(pacer.microsUntilDue(), 0) << "the first frame is due at once";
    ASSERT_TRUE(pacer.due());
    EXPECT_EQ(pacer.microsUntilDue(), pacer.period());
    clock.now += 10000;
    EXPECT_EQ(pacer.microsUntilDue(), pacer.period() - 10000);
    clock.now += pacer.period();
    EXPECT_EQ(pacer.microsUntilDue(), 0) << "late: due now, never a negative sleep";
}

// A wave scene of its own (fixture pictures, fresh objects), driven pass by pass.
struct WaveScene : GameFixture {
    void TestBody() override {}
    using GameFixture::addChain;
    using GameFixture::game;
    using GameFixture::holdFire;
    using GameFixture::loop;
    using GameFixture::ticks;
};

struct PlayResult {
    int score, hits, shots, chains;
    std::vector<int> pixels;
};

std::vector<int> pixelsOf(BITMAP* bmp)
{
    std::vector<int> p;
    for (int y = 0; y < bmp->h; ++y)
        for (int x = 0; x < bmp->w; ++x) p.push_back(getpixel(bmp, x, y));
    return p;
}

// 900 passes of one tick each with fire held and the pointer sweeping left and right; a frame
// is composed on every composeEvery-th pass; the picture of the last pass is always composed.
PlayResult playWave(int composeEvery)
{
    WaveScene scene;
    scene.game.random.seed(7);
    StatusBar::load();
    scene.addChain(400, 120, 6);
    scene.addChain(150, 40, 4);
    scene.loop->creatureCountdown = 1;
    scene.holdFire(true);
    BITMAP* frame = create_bitmap(640, 480);
    for (int pass = 0; pass < 900; ++pass) {
        int x = 200 + (pass / 3) % 160;
        mouse_pos = (x << 16) | 400;
        scene.ticks(1);
        if (pass % composeEvery == 0 || pass == 899) scene.loop->drawFrame(frame);
    }
    PlayResult r{scene.game.progress.score, scene.game.progress.hits, scene.game.progress.shots, static_cast<int>(scene.game.swarm->chains.size()),
                 pixelsOf(frame)};
    destroy_bitmap(frame);
    StatusBar::free();
    return r;
}

TEST(PacedLoopTest, WaveStepsAndShowsTheSameWhetherEveryPassOrOneInSixteenIsComposed)
{
    PlayResult every = playWave(1);
    EXPECT_GT(every.shots, 1) << "the scene must fire for the check to mean something";
    EXPECT_GT(every.hits, 0);
    for (int composeEvery : {16, 17}) {
        PlayResult paced = playWave(composeEvery);
        EXPECT_EQ(paced.score, every.score) << composeEvery;
        EXPECT_EQ(paced.hits, every.hits) << composeEvery;
        EXPECT_EQ(paced.shots, every.shots) << composeEvery;
        EXPECT_EQ(paced.chains, every.chains) << composeEvery;
        EXPECT_TRUE(paced.pixels == every.pixels) << "the last picture differs, " << composeEvery;
    }
}

// The lives animation: passes until the icon has arrived, and the picture it ends on.
std::pair<int, std::vector<int>> playLivesAnimation(int composeEvery)
{
    WaveScene scene;
    LiveSeam seam;
    StatusBar::load();
    BITMAP* frame = create_bitmap(640, 480);
    scene.game.player->startLivesAnim(3);
    int passes = 0;
    for (bool arrived = false; !arrived; ++passes) {
        arrived = scene.game.player->updateLivesAnim(seam);
        if (passes % composeEvery == 0 || arrived) {
            clear_to_color(frame, 0);
            StatusBar::draw(frame, *scene.game.player, scene.game.progress);
            scene.game.player->drawLivesAnim(frame);
        }
    }
    std::vector<int> pixels = pixelsOf(frame);
    destroy_bitmap(frame);
    StatusBar::free();
    return {passes, pixels};
}

TEST(PacedLoopTest, LivesAnimationTakesAsLongAndEndsOnTheSamePicture)
{
    auto every = playLivesAnimation(1);
    auto paced = playLivesAnimation(16);
    EXPECT_GT(every.first, 100);
    EXPECT_EQ(paced.first, every.first);
    EXPECT_TRUE(paced.second == every.second);
}

} // namespace
