// CentipedePainter: a shaded centipede (ringed green body segments, walking legs, a head with
// yellow eyes, fangs and antennae) laid along a curve, at any size.
#include "tools/makeshellpics/CentipedePainter.h"

#include <algorithm>
#include <cmath>

namespace {

const ink::Ramp BodyGreen = {ink::Night, ink::Moss, ink::Green, ink::LightGreen};
const ink::Ramp HeadGreen = {ink::Night, ink::Moss, ink::Green, ink::Green, ink::LightGreen};
const ink::Ramp LegBrown = {ink::Night, ink::Umber, ink::Ochre, ink::Tan};
const ink::Ramp Fang = {ink::Night, ink::Umber, ink::Ochre, ink::Tan};
const ink::Ramp FangTip = {ink::Night, ink::Plum, ink::Red, ink::Rose};

Point add(Point a, Point b, double k) { return {a.x + b.x * k, a.y + b.y * k}; }
Point side(Point forward) { return {-forward.y, forward.x}; }
Point turn(Point v, double a) { return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)}; }
double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

} // namespace

CentipedePainter::CentipedePainter(std::function<Point(double)> spine, int segments, double headRadius, double tailRadius)
    : spine_(std::move(spine)), segments_(segments), headRadius_(headRadius), tailRadius_(tailRadius)
{
}

// Walks the spine in small steps and drops a segment each time the gap to the last one is
// about the size of the two, so big segments sit further apart than small ones.
std::vector<CentipedePainter::Segment> CentipedePainter::layout() const
{
    std::vector<Segment> out;
    auto radiusAt = [&](int i) {
        double t = segments_ > 1 ? static_cast<double>(i) / (segments_ - 1) : 0;
        if (i == 0) return headRadius_;
        return headRadius_ * 0.85 + (tailRadius_ - headRadius_ * 0.85) * std::pow(t, 1.3);
    };
    Point last = spine_(0);
    out.push_back({last, {0, 0}, radiusAt(0)});
    const int steps = 4000;
    for (int k = 1; k <= steps && static_cast<int>(out.size()) < segments_; ++k) {
        Point p = spine_(static_cast<double>(k) / steps);
        double r = radiusAt(static_cast<int>(out.size()));
        double gap = (out.back().radius + r) * (out.size() == 1 ? 0.78 : 0.66);
        if (distance(p, last) >= gap) {
            out.push_back({p, {0, 0}, r});
            last = p;
        }
    }
    for (size_t i = 0; i < out.size(); ++i) {
        Point a = i + 1 < out.size() ? out[i + 1].at : out[i].at;
        Point b = i > 0 ? out[i - 1].at : out[i].at;
        if (i == 0) a = out[1].at, b = out[0].at;
        double len = std::max(distance(a, b), 1e-6);
        out[i].forward = {(b.x - a.x) / len, (b.y - a.y) / len};
    }
    return out;
}

double CentipedePainter::level(double light, int x, int y) const
{
    return dim_ ? light * dim_(x, y) : light;
}

void CentipedePainter::paintRod(Canvas& c, Point a, Point b, double ra, double rb, const ink::Ramp& ramp) const
{
    c.limb(a, b, ra, rb, [&](const ShapePixel& p) {
        c.set(p.x, p.y, Canvas::shade(ramp, level(Canvas::light(p.u, 0, p.angle), p.x, p.y), p.x, p.y, 0.7));
    });
}

// One pair of legs: the upper part reaches out and forward, the lower part bends back down to
// a fine claw; the swing alternates along the body and between the sides, like a walking wave.
void CentipedePainter::paintLegs(Canvas& c, const Segment& s, int index) const
{
    for (int sideSign = -1; sideSign <= 1; sideSign += 2) {
        Point out = side(s.forward);
        out = {out.x * sideSign, out.y * sideSign};
        double swing = 0.42 * std::sin(index * 1.1 + (sideSign > 0 ? 3.14159 : 0));
        Point root = add(s.at, out, s.radius * 0.7);
        Point thigh = turn({out.x * 0.9 + s.forward.x * 0.45, out.y * 0.9 + s.forward.y * 0.45}, swing * sideSign);
        Point knee = add(root, thigh, s.radius * 1.05);
        Point shin = turn({out.x * 0.6 - s.forward.x * 0.75, out.y * 0.6 - s.forward.y * 0.75}, swing * sideSign * 0.6);
        Point ankle = add(knee, shin, s.radius * 0.85);
        Point claw = add(ankle, turn(shin, sideSign * 0.5), s.radius * 0.45);
        paintRod(c, root, knee, s.radius * 0.17, s.radius * 0.12, LegBrown);
        paintRod(c, knee, ankle, s.radius * 0.11, s.radius * 0.07, LegBrown);
        paintRod(c, ankle, claw, s.radius * 0.06, s.radius * 0.025, LegBrown);
    }
}

// A body plate: a flattened, squarish oval lit from the top left, with a dark rim, a shadow
// where the plate in front overlaps it and a pale edge at the back where the light catches it.
void CentipedePainter::paintSegment(Canvas& c, const Segment& s) const
{
    double angle = std::atan2(s.forward.y, s.forward.x);
    double along = s.radius * 0.7;
    double rim = 1.8 / s.radius;
    c.ellipse(s.at, along * 1.12, s.radius * 1.05, angle, [&](const ShapePixel& p) {
        double u = p.u * 1.12;
        double v = p.v * 1.05;
        double d = std::pow(std::pow(std::abs(u), 3.0) + std::pow(std::abs(v), 3.0), 1.0 / 3.0);
        if (d > 1) return;
        int colour = ink::Night;
        if (d < 1 - rim) {
            double l = Canvas::light(u * 0.75, v * 0.85, p.angle);
            if (u > 0.5) l *= 0.45;
            else if (u < -0.72) l = std::min(1.0, l * 1.35);
            if (std::abs(v) < 0.07 && u < 0.5) l *= 0.6;
            colour = Canvas::shade(BodyGreen, level(l, p.x, p.y), p.x, p.y, 0.8);
        }
        c.set(p.x, p.y, colour);
    });
}

// The head: a broad shield with clusters of small yellow eyes, long jointed antennae and big
// curved fangs with dark red tips.
void CentipedePainter::paintHead(Canvas& c, const Segment& s) const
{
    Point f = s.forward;
    Point n = side(f);
    double r = s.radius;
    for (int k = -1; k <= 1; k += 2) {
        Point base = add(add(s.at, f, r * 0.75), n, k * r * 0.3);
        Point p1 = add(add(base, f, r * 1.1), n, k * r * 0.45);
        Point p2 = add(add(p1, f, r * 1.0), n, k * r * 0.75);
        Point p3 = add(add(p2, f, r * 0.7), n, k * r * 1.0);
        paintRod(c, base, p1, r * 0.11, r * 0.09, LegBrown);
        paintRod(c, p1, p2, r * 0.09, r * 0.06, LegBrown);
        paintRod(c, p2, p3, r * 0.06, r * 0.03, LegBrown);
    }
    // Fangs: each a tapering curve from the side of the head to a point in front of it.
    for (int k = -1; k <= 1; k += 2) {
        Point p0 = add(add(s.at, f, r * 0.3), n, k * r * 0.72);
        Point p1 = add(add(s.at, f, r * 1.35), n, k * r * 0.95);
        Point p2 = add(add(s.at, f, r * 1.5), n, k * r * 0.08);
        const int pieces = 8;
        for (int j = 0; j < pieces; ++j) {
            auto curve = [&](double t) {
                double a0 = (1 - t) * (1 - t), a1 = 2 * t * (1 - t), a2 = t * t;
                return Point{a0 * p0.x + a1 * p1.x + a2 * p2.x, a0 * p0.y + a1 * p1.y + a2 * p2.y};
            };
            double t0 = static_cast<double>(j) / pieces;
            double t1 = static_cast<double>(j + 1) / pieces;
            paintRod(c, curve(t0), curve(t1), r * (0.2 - 0.17 * t0), r * (0.2 - 0.17 * t1), j < 6 ? Fang : FangTip);
        }
    }
    double angle = std::atan2(f.y, f.x);
    double rim = 1.8 / r;
    c.ellipse(s.at, r * 0.85, r * 1.0, angle, [&](const ShapePixel& p) {
        double d = std::pow(std::pow(std::abs(p.u), 2.6) + std::pow(std::abs(p.v), 2.6), 1.0 / 2.6);
        if (d > 1) return;
        int colour = ink::Night;
        if (d < 1 - rim) {
            double l = Canvas::light(p.u * 0.8, p.v * 0.8, p.angle);
            colour = Canvas::shade(HeadGreen, level(l, p.x, p.y), p.x, p.y, 0.8);
        }
        c.set(p.x, p.y, colour);
    });
    for (int k = -1; k <= 1; k += 2) {
        for (int e = 0; e < 3; ++e) {
            Point eye = add(add(s.at, f, r * (0.5 - 0.14 * e)), n, k * r * (0.5 + 0.1 * e));
            double er = r * (e == 0 ? 0.12 : 0.08);
            c.ellipse(eye, er, er, 0, [&](const ShapePixel& p) {
                double d = std::hypot(p.u, p.v);
                c.set(p.x, p.y, d > 0.75 ? ink::Night : (p.u + p.v < -0.5 ? ink::White : ink::Yellow));
            });
        }
    }
}

// The last pair of legs trails behind the body like a second pair of feelers.
void CentipedePainter::paintTail(Canvas& c, const Segment& s) const
{
    Point back = {-s.forward.x, -s.forward.y};
    Point n = side(s.forward);
    for (int k = -1; k <= 1; k += 2) {
        Point base = add(s.at, n, k * s.radius * 0.4);
        Point mid = add(add(base, back, s.radius * 1.6), n, k * s.radius * 0.5);
        Point tip = add(add(mid, back, s.radius * 1.5), n, k * s.radius * 0.9);
        paintRod(c, base, mid, s.radius * 0.2, s.radius * 0.13, LegBrown);
        paintRod(c, mid, tip, s.radius * 0.13, s.radius * 0.05, LegBrown);
    }
}

void CentipedePainter::paint(Canvas& c) const
{
    std::vector<Segment> body = layout();
    if (body.size() < 2) return;
    paintTail(c, body.back());
    for (size_t i = body.size(); i-- > 1;) paintLegs(c, body[i], static_cast<int>(i));
    for (size_t i = body.size(); i-- > 1;) paintSegment(c, body[i]);
    paintHead(c, body[0]);
}
