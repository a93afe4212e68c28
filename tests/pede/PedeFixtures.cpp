// Fixture pictures and helpers for the centipede tests.
#include "tests/pede/PedeFixtures.h"

namespace {
// Height of the written bullet picture; bulletAt adds it to y before firing, so the two values
// stay in step.
const int BulletH = 8;
} // namespace

int headColour()
{
    return makecol(200, 40, 40);
}

int bodyColour()
{
    return makecol(40, 200, 40);
}

void writePedeTestPictures()
{
    writeSolidPcx("pedeHead.pcx", 64, 16, headColour());
    writeSolidPcx("pedeBody.pcx", 128, 64, bodyColour());
    writeOpaqueFieldPictures();
    writeSolidPcx("bullet.pcx", 2, BulletH);
    writeSolidPcx("player.pcx", 48, 16);
    writeSolidPcx("playerkaboom.pcx", 192, 32);
}

PedeChain layChain(int x, int y, int dx, int n)
{
    PedeChain c;
    c.x = x;
    c.y = y;
    c.dx = dx;
    c.countdown = 1;
    c.headImage = c.walkingHeadImage();
    for (int i = 0; i < n; ++i) {
        PedeSegment s;
        s.heading = dx > 0 ? HeadingRight : HeadingLeft;
        s.frame = i % PedeSegment::CycleLength;
        // Sixteen one-pixel path points per segment, the last lying 16 * i pixels behind the head:
        // with x 100 and dx 1, segment 1 runs from 69 to 84.
        for (int j = 0; j < 16; ++j) s.path.push_back({x - dx * (16 * i + 15 - j), y});
        c.segments.push_back(s);
    }
    return c;
}

SwarmTest::SwarmTest()
{
    writePedeTestPictures();
    field = new MushroomField;
    swarm = new PedeSwarm;
    bullet = new Bullet;
    player = new Player;
}

SwarmTest::~SwarmTest()
{
    delete player;
    delete bullet;
    delete swarm;
    delete field;
}

bool SwarmTest::steps(int n)
{
    bool dark = false;
    for (int i = 0; i < n; ++i) {
        // Forcing countdown 1 before each update makes every chain step once per iteration,
        // whatever its period.
        for (PedeChain& c : swarm->chains) c.countdown = 1;
        // The call comes before the OR, so update still runs after dark turns true.
        dark = swarm->update(*field) || dark;
    }
    return dark;
}

PedeChain& SwarmTest::only()
{
    // The check does not stop the test, so front() is still returned.
    EXPECT_EQ(1u, swarm->chains.size());
    return swarm->chains.front();
}

void SwarmTest::bulletAt(int x, int y)
{
    bullet->clear();
    bullet->fire(x, y + BulletH);
}
