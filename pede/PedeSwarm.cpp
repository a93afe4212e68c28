// PedeSwarm: wave set-up, movement, hits and splitting of the centipede chains.
#include "pede/PedeSwarm.h"

#include <algorithm>

#include "field/MushroomField.h"
#include "platform/Assets.h"
#include "platform/ScreenSize.h"
#include "player/Player.h"
#include "sprites/Bullet.h"

namespace {

const int Sprite = 16;        // heads and segments are 16 x 16
const int RowChange = 16;     // vertical steps of one change of row, blind steps after landing
const int PathLength = 16;    // path points per segment between two steps
const int ChainRowGap = 48;   // rows of the chain pairs at wave start
const int MaxExtraChains = 6;
const int CastCountdown = 60;

// Remainder that stays in 0 ... 15 also for negative values.
int cellOffset(int v)
{
    int r = v % Sprite;
    return r < 0 ? r + Sprite : r;
}

} // namespace

PedeSwarm::PedeSwarm()
{
    // A failure reported halfway (tests make it throw) leaves nothing cut behind.
    try {
        BITMAP* heads = Assets::loadSheet("pedeHead.pcx", 4 * Sprite, Sprite);
        headImages = cutFrames(heads, 0, 0, Sprite, Sprite, Sprite, 4);
        if (heads) destroy_bitmap(heads);

        const int n = PedeSegment::CycleLength;
        const int last = (n - 1) * Sprite;
        BITMAP* body = Assets::loadSheet("pedeBody.pcx", n * Sprite, 4 * Sprite);
        bodyRows[HeadingLeft - 1] = cutFrames(body, 0, 0, Sprite, Sprite, Sprite, n);
        bodyRows[HeadingUp - 1] = cutFrames(body, last, Sprite, -Sprite, Sprite, Sprite, n);
        bodyRows[HeadingRight - 1] = cutFrames(body, last, 2 * Sprite, -Sprite, Sprite, Sprite, n);
        bodyRows[HeadingDown - 1] = cutFrames(body, last, 3 * Sprite, -Sprite, Sprite, Sprite, n);
        if (body) destroy_bitmap(body);
    } catch (...) {
        holdPictures();  // let go at once: nothing cut is left behind
        throw;
    }
    pictures_ = holdPictures();
}

PictureHold PedeSwarm::holdPictures() const
{
    return PictureHold::frames({headImages, bodyRows[0], bodyRows[1], bodyRows[2], bodyRows[3]});
}

// ---- Wave set-up -------------------------------------------------------------------------------

void PedeSwarm::startWave(int newWave)
{
    castPlaced = false;
    wave = newWave;
    stepPeriod = wave <= 3 ? 12 : wave <= 10 ? 9 : 6;
    clearChains();
    int count = std::min((wave - 1) / 3, MaxExtraChains) + 1;
    int segmentCount = ((wave - 1) % 3) * 4 + 5;
    addChains(count, segmentCount);
}

void PedeSwarm::clearChains()
{
    chains.clear();
}

// Chains k = count ... 1 in list order; odd k start at the right edge, even k at the left.
void PedeSwarm::addChains(int count, int segmentCount)
{
    for (int k = count; k >= 1; --k) chains.push_back(edgeChain(k, segmentCount));
}

// Chain k on its starting row, its body laid out in a straight line beyond the screen edge.
PedeChain PedeSwarm::edgeChain(int k, int segmentCount) const
{
    PedeChain c;
    bool fromRight = k % 2 == 1;
    c.x = fromRight ? screenW() - Sprite : 0;
    c.y = (k - 1) / 2 * ChainRowGap;
    c.dx = fromRight ? -1 : 1;
    c.headImage = c.walkingHeadImage();
    c.countdown = stepPeriod;
    int heading = fromRight ? HeadingRight : HeadingLeft;
    for (int i = 0; i < segmentCount; ++i) {
        PedeSegment s;
        s.heading = heading;
        s.frame = i % PedeSegment::CycleLength;
        s.lookTicks = 5;
        for (int j = 0; j < PathLength; ++j)
            s.path.push_back({c.x - c.dx * (Sprite * i + PathLength - 1 - j), c.y});
        c.segments.push_back(std::move(s));
    }
    return c;
}

// ---- Movement ----------------------------------------------------------------------------------

bool PedeSwarm::update(MushroomField& field)
{
    bool inDarkZone = false;
    for (PedeChain& c : chains) {
        if (--c.countdown != 0) continue;
        c.countdown = periodOf(c);
        moveHead(field, c);
        moveBody(c);
        if (c.y > screenH() - 127) inDarkZone = true;
    }
    return inDarkZone;
}

int PedeSwarm::periodOf(const PedeChain& chain) const
{
    return chain.angry ? stepPeriod / 2 : stepPeriod;
}

void PedeSwarm::moveHead(MushroomField& field, PedeChain& chain)
{
    if (chain.climbSteps > 0)
        changeRow(field, chain);
    else
        walk(field, chain);
}

// One vertical step; at the end of the change of row the head looks where to walk on.
void PedeSwarm::changeRow(const MushroomField& field, PedeChain& c)
{
    c.y += c.climbing ? -1 : 1;
    if (--c.climbSteps > 0) return;

    bool onCell = field.kindAt(headMask(c), c.x, c.y) != 0;
    if (int inward = towardsScreen(c)) {
        // A head split off or promoted beyond an edge: both sides count as blocked out there, so
        // it faces the screen and walks back on instead of changing row for ever.
        c.dx = inward;
        if (onCell) c.blindSteps = RowChange;
        c.headImage = c.walkingHeadImage();
        return;
    }
    bool aheadBlocked = sideBlocked(field, c, c.x + RowChange * c.dx);
    bool behindBlocked = sideBlocked(field, c, c.x - RowChange * c.dx);
    if (aheadBlocked && behindBlocked) {
        // Boxed in: one more row in the same vertical direction.
        c.climbSteps = RowChange;
        c.headImage = c.rowChangeHeadImage();
        return;
    }
    if (onCell) {
        if (aheadBlocked) c.dx = -c.dx;
        c.blindSteps = RowChange;
    }
    c.headImage = c.walkingHeadImage();
}

// +1 or -1 for a head whose sprite reaches beyond the left or right edge of the screen, else 0.
int PedeSwarm::towardsScreen(const PedeChain& c) const
{
    if (c.x > screenW() - Sprite) return -1;
    if (c.x < 0) return 1;
    return 0;
}

// A place one cell to the side is blocked by a screen limit or by any kind of cell.
bool PedeSwarm::sideBlocked(const MushroomField& field, const PedeChain& c, int sideX) const
{
    if (sideX <= 0 || sideX >= screenW() - Sprite) return true;
    return field.kindAt(headMask(c), sideX, c.y) != 0;
}

// One horizontal step; the head may stand one pixel beyond an edge for a step before it turns.
// A head beyond an edge that faces the screen walks back on, one pixel per step.
void PedeSwarm::walk(const MushroomField& field, PedeChain& c)
{
    if (c.blindSteps > 0) --c.blindSteps;
    bool atEdge = false;
    int inward = towardsScreen(c);
    if (inward != 0 && inward != c.dx) {
        c.x = inward < 0 ? screenW() - Sprite : 0;
        atEdge = true;
    }
    if (c.blindSteps == 0) {
        int kind = field.kindAt(headMask(c), c.x + c.dx, c.y);
        if (kind == RedToadstool) {
            c.angry = true;
        } else if (kind != 0) {
            turn(c);
            return;
        }
    }
    if (atEdge)
        turn(c);
    else
        c.x += c.dx;
}

// Reverses and starts a change of row; the bottom band sends the head up and back down.
void PedeSwarm::turn(PedeChain& c)
{
    c.headImage = c.rowChangeHeadImage();
    if (c.climbing) {
        if (c.y < screenH() - 111) c.climbing = false;
    } else if (c.y > screenH() - 49) {
        c.climbing = true;
        c.angry = true;
    }
    c.dx = -c.dx;
    c.climbSteps = RowChange;
}

// Every segment takes one point from the one in front of it; segment 0 from the head.
void PedeSwarm::moveBody(PedeChain& chain)
{
    std::vector<PedeSegment>& segs = chain.segments;
    if (segs.empty()) return;
    segs[0].path.push_back({chain.x, chain.y});
    updateSegmentLook(segs[0], segs[0].heading, segs[0].frame, segs[0].path[1]);
    for (size_t i = 1; i < segs.size(); ++i) {
        PedeSegment& front = segs[i - 1];
        PedeSegment& s = segs[i];
        s.path.push_back(front.takeFront());
        updateSegmentLook(s, front.heading, front.frame, s.path[1]);
    }
    segs.back().path.pop_front();
}

// Every 6 steps the legs move on; a segment that turns takes the frame after its front
// neighbour's when that one already walks the new way, so neighbours stay one frame apart.
void PedeSwarm::updateSegmentLook(PedeSegment& s, int frontHeading, int frontFrame, const PathPoint& next)
{
    if (--s.lookTicks != 0) return;
    s.lookTicks = 6;
    int candidate = s.frame + 1;
    const PathPoint& here = s.position();
    int heading;
    if (next.x < here.x)
        heading = HeadingLeft;
    else if (next.x > here.x)
        heading = HeadingRight;
    else if (next.y < here.y)
        heading = HeadingUp;
    else if (next.y > here.y)
        heading = HeadingDown;
    else
        return;  // pausing at a turn: the legs stay still
    if (heading != s.heading) {
        s.heading = heading;
        candidate = frontHeading == heading ? frontFrame + 1 : 0;
    }
    s.frame = candidate >= PedeSegment::CycleLength ? 0 : candidate;
}

// ---- Drawing and contact -----------------------------------------------------------------------

void PedeSwarm::draw(BITMAP* bmp) const
{
    for (const PedeChain& c : chains) {
        for (auto s = c.segments.rbegin(); s != c.segments.rend(); ++s) {
            if (s->path.empty()) continue;
            draw_sprite(bmp, bodyRows[s->heading - 1][s->frame].image, s->position().x, s->position().y);
        }
        draw_sprite(bmp, headImages[c.headImage].image, c.x, c.y);
    }
}

bool PedeSwarm::touchesPlayer(Player& player) const
{
    for (const PedeChain& c : chains) {
        if (player.hitBy(headMask(c), c.x, c.y)) return true;
        for (const PedeSegment& s : c.segments)
            if (player.hitBy(segmentMask(s), s.position().x, s.position().y)) return true;
    }
    return false;
}

const PixelMask& PedeSwarm::headMask(const PedeChain& chain) const
{
    return *headImages[chain.headImage].mask;
}

const PixelMask& PedeSwarm::segmentMask(const PedeSegment& segment) const
{
    return *bodyRows[segment.heading - 1][segment.frame].mask;
}

// ---- Hits and splitting ------------------------------------------------------------------------

int PedeSwarm::shotPoints(Bullet& bullet, MushroomField& field)
{
    return killFirst(field, [&bullet](const PixelMask& mask, int x, int y) { return bullet.hit(mask, x, y); });
}

int PedeSwarm::explosionPoints(MushroomField& field)
{
    return killFirst(field, [&field](const PixelMask& mask, int x, int y) {
        return field.touchesExplosion(mask, x, y);
    });
}

// Chains in list order, each head first and then its segments: the first one touched dies.
template <class Touches>
int PedeSwarm::killFirst(MushroomField& field, Touches touches)
{
    for (ChainIt c = chains.begin(); c != chains.end(); ++c) {
        if (touches(headMask(*c), c->x, c->y)) return killHead(field, c);
        for (size_t i = 0; i < c->segments.size(); ++i) {
            const PathPoint& p = c->segments[i].position();
            if (touches(segmentMask(c->segments[i]), p.x, p.y)) return killSegment(field, c, i);
        }
    }
    return 0;
}

int PedeSwarm::killHead(MushroomField& field, ChainIt chain)
{
    field.plant(chain->x, chain->y, Mushroom);
    killX = chain->x;
    killY = chain->y;
    headKilledLast = true;
    if (chain->segments.empty())
        chains.erase(chain);
    else
        promote(*chain);
    return HeadPoints;
}

// The first segment becomes the head; it changes row first, then walks the other way.
void PedeSwarm::promote(PedeChain& c)
{
    PathPoint p = c.segments.front().position();
    c.x = p.x;
    c.y = p.y;
    c.dx = -c.dx;
    c.climbSteps = RowChange - cellOffset(p.y);
    c.headImage = c.rowChangeHeadImage();
    c.segments.erase(c.segments.begin());
}

int PedeSwarm::killSegment(MushroomField& field, ChainIt chain, size_t index)
{
    PathPoint p = chain->segments[index].position();
    killX = p.x;
    killY = p.y;
    headKilledLast = false;
    field.plant(p.x, p.y, Mushroom);
    splitChain(*chain, index);
    return BodyPoints;
}

// Removes the segment; the one behind it heads a new chain made of the rest of the body.
void PedeSwarm::splitChain(PedeChain& c, size_t index)
{
    if (index + 1 >= c.segments.size()) {
        c.segments.pop_back();
        return;
    }
    PedeSegment& t = c.segments[index + 1];
    PathPoint p1 = t.takeFront();
    PathPoint p2 = t.path.empty() ? p1 : t.position();

    PedeChain n;
    n.x = p1.x;
    n.y = p1.y;
    n.dx = -c.dx;
    n.countdown = periodOf(c);
    n.climbSteps = p1.x == p2.x ? RowChange - cellOffset(p1.y) : RowChange;
    n.blindSteps = 0;
    n.climbing = c.climbing;
    n.angry = c.angry;
    n.headImage = n.rowChangeHeadImage();
    for (size_t i = index + 2; i < c.segments.size(); ++i) n.segments.push_back(std::move(c.segments[i]));
    c.segments.erase(c.segments.begin() + index, c.segments.end());
    chains.push_back(std::move(n));
}

// ---- About screen ------------------------------------------------------------------------------

void PedeSwarm::placeInCast()
{
    clearChains();
    PedeChain c;
    c.x = 230;
    c.y = 104;
    c.countdown = CastCountdown;
    c.headImage = HeadRight;
    for (int i = 0; i < 5; ++i) {
        PedeSegment s;
        s.heading = HeadingLeft;
        s.frame = i;
        s.path.push_back({150 + Sprite * i, 104});
        c.segments.push_back(std::move(s));
    }
    chains.push_back(std::move(c));
    castPlaced = true;
}

// Does nothing unless the still chain of the about screen is in place.
void PedeSwarm::animate()
{
    if (!castPlaced || chains.empty()) return;
    PedeChain& c = chains.front();
    if (--c.countdown != 0) return;
    c.countdown = CastCountdown;
    for (PedeSegment& s : c.segments) s.frame = PedeSegment::nextFrame(s.frame);
}
