// Bursts: procedural explosion frames from a seeded generator (no time, no rand()).
#include "tools/makesprites/Bursts.h"

#include <algorithm>
#include <cmath>

#include "tools/common/Palette.h"

namespace {

const float Pi = 3.14159265f;

// xorshift32: the same numbers on every machine for the same seed.
class Dice {
public:
    // A state of 0 would stay 0 under xorshift, so seed 0 becomes 1.
    explicit Dice(uint32_t seed) : s_(seed ? seed : 1) {}
    float unit()
    {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        // Gives values in [0, 0.9999] in steps of 0.0001.
        return static_cast<float>(s_ % 10000) / 10000.0f;
    }
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }

private:
    uint32_t s_;
};

struct Puff {
    // angle is the direction from the centre; reach and size are fractions of the frame radius;
    // wobble is the number of lobes on the rim, turned by phase.
    float angle, reach, size, heat, wobble, phase;
};

struct Particle {
    // lift is used only by chunks, for the arc of their fall.
    float angle, speed, life, lift;
};

// Fast at first and stopping at t = 1; for example, 0.5 gives 0.75.
float easeOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

// Puff radius over the animation: swells quickly, then shrinks to a wisp.
float swell(const BurstPlan& plan, float t)
{
    // The radius factor grows from 0.5 to 1 by swellEnd and then shrinks to 0.28 at t = 1. With
    // swellEnd 0.3, t = 0.65 gives late = 0.5 and a factor of 0.82.
    if (t < plan.swellEnd) return 0.5f + 0.5f * (t / plan.swellEnd);
    float late = (t - plan.swellEnd) / (1.0f - plan.swellEnd);
    return 1.0f - 0.72f * late * late;
}

uint32_t shadeOf(const std::vector<uint32_t>& shades, float light)
{
    // At least three shades are needed: lit above 0.35, shadow below -0.3, mid otherwise.
    if (light > 0.35f) return shades[0];
    if (light < -0.3f) return shades[2];
    return shades[1];
}

uint32_t puffColour(const BurstLook& look, float heat, float light)
{
    const float smokeBelow = 0.3f;
    if (heat < smokeBelow) return shadeOf(look.smoke, light);
    // Heat 1 maps to band 0 and heat 0.3 to band fire.size(), and lit pixels shift toward hotter
    // colours. With four fire colours, heat 0.65 and light 0, the band is 2.
    float band = (1.0f - heat) / (1.0f - smokeBelow) * look.fire.size() - light * 0.6f;
    // Heat above 1 gives a negative band, which is clamped to fire[0].
    int i = std::clamp(static_cast<int>(band), 0, static_cast<int>(look.fire.size()) - 1);
    return look.fire[i];
}

void drawPuff(PixelGrid& g, const BurstPlan& plan, const BurstLook& look, const Puff& p, float t)
{
    float half = plan.size / 2.0f;
    float radius = half - 1.5f;
    // The puff moves out along its angle, slowing as it goes, up to reach x radius.
    float dist = radius * p.reach * easeOut(t);
    float cx = half + plan.shiftX + std::cos(p.angle) * dist;
    // Over the animation the centre moves toward smaller y by drift x radius.
    float cy = half + std::sin(p.angle) * dist - radius * plan.drift * t;
    // A floor of 1.2 px keeps a shrunken puff visible.
    float r = std::max(1.2f, radius * p.size * swell(plan, t));
    float heat = p.heat - plan.cooling * t;
    // The loops skip the one-pixel border of the frame.
    for (int y = 1; y < plan.size - 1; ++y)
        for (int x = 1; x < plan.size - 1; ++x) {
            // The 0.5 offsets measure from pixel centres.
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy);
            // The rim radius varies by +-18% with direction, making wobble lobes.
            float edge = r * (1.0f + 0.18f * std::sin(std::atan2(dy, dx) * p.wobble + p.phase));
            if (d > edge) continue;
            // light is positive toward smaller x and y, and is roughly normalised by the rim
            // radius.
            float light = -(dx + dy) / (edge * 1.41f);
            // The heat is up to 0.3 higher at the puff's centre than at its rim.
            float local = heat + 0.3f * (1.0f - d / edge);
            // Where a puff overlaps one drawn before it, its lower right rim is shaded, so the
            // puffs of a cloud stay apart.
            bool rim = d > edge - 1.0f && light < 0.0f && g.opaque(x, y);
            g.set(x, y, rim ? look.smoke[2] : puffColour(look, local, light));
        }
}

void drawSpark(PixelGrid& g, const BurstPlan& plan, const BurstLook& look, const Particle& s, float t)
{
    // A spark disappears once its life is over.
    if (t > s.life) return;
    float half = plan.size / 2.0f;
    // A spark travels out to (half - 0.5) x speed pixels.
    float d = (half - 0.5f) * s.speed * easeOut(t);
    float x = half + plan.shiftX + std::cos(s.angle) * d, y = half + std::sin(s.angle) * d;
    // The age index grows with t / life. With three spark colours, t / life = 0.5 gives index 1,
    // and the min keeps t = life on the last colour.
    size_t age = std::min(look.sparks.size() - 1, static_cast<size_t>(t / s.life * look.sparks.size()));
    g.set(static_cast<int>(x), static_cast<int>(y), look.sparks[age]);
    // The trail pixel sits up to 1.5 px behind the spark along its direction.
    float back = std::min(d, 1.5f);
    if (t < s.life * 0.5f) // young sparks streak
        g.set(static_cast<int>(x - std::cos(s.angle) * back), static_cast<int>(y - std::sin(s.angle) * back),
              look.sparks[age]);
}

void drawChunk(PixelGrid& g, const BurstPlan& plan, const BurstLook& look, const Particle& c, float t)
{
    if (t > c.life) return;
    float half = plan.size / 2.0f;
    float d = (half - 2.0f) * c.speed * easeOut(t);
    int x = static_cast<int>(half + plan.shiftX + std::cos(c.angle) * d - 1.0f);
    // The term (t^2 - lift x t) is negative until t reaches lift and then positive, so the chunk
    // arcs. With lift 0.6, t 0.3 and size 24, the offset is -0.09 x 12 x 0.6, about -0.65 px.
    int y = static_cast<int>(half + std::sin(c.angle) * d - 1.0f + (t * t - c.lift * t) * half * 0.6f);
    // The clamp keeps the chunk, its right pixel and its lower pixel inside the border.
    x = std::clamp(x, 1, plan.size - 3);
    y = std::clamp(y, 1, plan.size - 3);
    // At least three debris colours are needed.
    g.set(x, y, look.debris[0]);
    g.set(x + 1, y, look.debris[1]);
    g.set(x, y + 1, look.debris[2]);
}

std::vector<Puff> makePuffs(const BurstPlan& plan, Dice& dice)
{
    std::vector<Puff> puffs;
    for (int i = 0; i < plan.puffs; ++i) {
        Puff p;
        // The angles are evenly spaced round the circle, with up to 0.4 rad of jitter.
        p.angle = 2 * Pi * i / plan.puffs + dice.range(-0.4f, 0.4f);
        // The first puff stays at the centre at full size and is the hottest at 1.15.
        p.reach = i == 0 ? 0.0f : plan.reach * dice.range(0.45f, 1.0f);
        p.size = plan.puffSize * (i == 0 ? 1.0f : dice.range(0.55f, 0.9f));
        p.heat = i == 0 ? 1.15f : dice.range(0.9f, 1.05f);
        // Gives 2, 3 or 4 lobes.
        p.wobble = static_cast<float>(2 + static_cast<int>(dice.unit() * 3));
        p.phase = dice.range(0.0f, 2 * Pi);
        puffs.push_back(p);
    }
    // Cooler puffs first, so the hot core stays on top.
    std::stable_sort(puffs.begin(), puffs.end(), [](const Puff& a, const Puff& b) { return a.heat < b.heat; });
    return puffs;
}

std::vector<Particle> makeParticles(int count, Dice& dice, float minLife, float maxLife)
{
    std::vector<Particle> out;
    for (int i = 0; i < count; ++i) {
        Particle p;
        // The angles are evenly spaced with up to 0.3 rad of jitter.
        p.angle = 2 * Pi * i / std::max(count, 1) + dice.range(-0.3f, 0.3f);
        p.speed = dice.range(0.6f, 1.05f);
        p.life = dice.range(minLife, maxLife);
        p.lift = dice.range(0.3f, 0.9f);
        out.push_back(p);
    }
    return out;
}

} // namespace

std::vector<PixelGrid> Bursts::fireball(const BurstPlan& plan, const BurstLook& look)
{
    // The dice are drawn for puffs, then sparks, then chunks; changing any count or this order
    // changes every later value and so the pixels.
    Dice dice(plan.seed);
    std::vector<Puff> puffs = makePuffs(plan, dice);
    std::vector<Particle> sparks = makeParticles(plan.sparks, dice, 0.35f, 0.75f);
    std::vector<Particle> chunks = makeParticles(plan.chunks, dice, 0.6f, 0.95f);
    std::vector<PixelGrid> frames;
    for (int f = 0; f < plan.frames; ++f) {
        // t runs from 0 on the first frame to 1 on the last; with 8 frames it advances by 1/7 a
        // frame.
        float t = static_cast<float>(f) / (plan.frames - 1);
        PixelGrid g(plan.size, plan.size);
        for (const Puff& p : puffs) drawPuff(g, plan, look, p, t);
        // The puffs are outlined before the debris and sparks are added, so the outline call sees
        // only puffs.
        g.outline(palette::Outline);
        if (!look.debris.empty()) {
            // Chunks are drawn on their own grid and stacked over the outlined puffs; sparks go on
            // last, above everything.
            PixelGrid bits(plan.size, plan.size);
            for (const Particle& c : chunks) drawChunk(bits, plan, look, c, t);
            g.stack(bits, 0, 0);
        }
        for (const Particle& s : sparks) drawSpark(g, plan, look, s, t);
        frames.push_back(g);
    }
    return frames;
}

std::vector<PixelGrid> Bursts::purpleBlast()
{
    const uint32_t light = 0xd77bba, mid = 0x76428a, dark = 0x45283c, white = 0xffffff;
    // The fixed seed 77 gives the same blast on every run; all nine sparks get a life of 1.
    Dice dice(77);
    std::vector<Particle> sparks = makeParticles(9, dice, 1.0f, 1.0f);
    std::vector<PixelGrid> frames;
    for (int f = 0; f < 8; ++f) {
        PixelGrid g(16, 8);
        // turn covers one full circle over the 8 frames, so the frame after the last would match
        // the first.
        float turn = 2 * Pi * f / 8;
        for (int y = 1; y < 7; ++y)
            for (int x = 2; x < 14; ++x) {
                float dx = x + 0.5f - 8.0f, dy = y + 0.5f - 4.0f;
                float a = std::atan2(dy, dx);
                // A crackling core: its edge ripples round it once per loop.
                float edge = 1.0f + 0.22f * std::sin(3 * a + turn) + 0.12f * std::sin(5 * a - 2 * turn);
                // The core is an ellipse with half-axes of 4.6 by 2.4 pixels, scaled by the
                // rippling edge.
                float d = std::sqrt((dx / 4.6f) * (dx / 4.6f) + (dy / 2.4f) * (dy / 2.4f)) / edge;
                if (d > 1.0f) continue;
                float lit = -(dx / 4.6f + dy / 2.4f);
                // The inner 35% is white; outside it, shading goes by lit: light above -0.2, dark
                // below -0.9, mid between.
                g.set(x, y, d < 0.35f ? white : (lit > -0.2f ? light : (lit < -0.9f ? dark : mid)));
            }
        g.outline(palette::Outline);
        for (size_t i = 0; i < sparks.size(); ++i) {
            // Each spark circles the core a whole number of times per loop, so the loop is seamless.
            float a = sparks[i].angle + turn * (i % 2 ? 1 : -2);
            float r = 5.0f + 2.5f * sparks[i].speed;
            // The orbit is flattened by 0.55 to match the core's shape; the radius runs from 6.5
            // to about 7.6 px.
            float x = 8.0f + std::cos(a) * r, y = 4.0f + std::sin(a) * r * 0.55f;
            // A spark is white when (i + f) is a multiple of 3, light otherwise.
            uint32_t c = (i + f) % 3 ? light : white;
            g.set(static_cast<int>(x), static_cast<int>(y), c);
            // On alternate frames a second pixel is set one step further out along the spark's
            // direction.
            if ((i + f) % 2) g.set(static_cast<int>(x + std::cos(a)), static_cast<int>(y + std::sin(a) * 0.55f), c);
        }
        frames.push_back(g);
    }
    return frames;
}
