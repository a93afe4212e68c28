// CentipedePainter: a shaded centipede (ringed green body segments, walking legs, a head with
// yellow eyes, fangs and antennae) laid along a curve, at any size.
#pragma once

#include "tools/makeshellpics/Canvas.h"

#include <functional>
#include <vector>

class CentipedePainter {
public:
    // spine(t) is the curve from the head (t = 0) to the tail (t = 1); segment radii shrink from
    // headRadius to tailRadius; legStride sets how far the walking legs swing.
    CentipedePainter(std::function<Point(double)> spine, int segments, double headRadius, double tailRadius);

    // Paints onto c: legs, then the body from the tail forwards, then the head on top.
    void paint(Canvas& c) const;
    // Darkens every shade by `factor` (0..1) where dim(x, y) says so; none by default.
    void setDimming(std::function<double(int, int)> dim) { dim_ = std::move(dim); }

private:
    struct Segment {
        Point at;
        Point forward; // unit vector towards the head
        double radius;
    };
    std::vector<Segment> layout() const;
    void paintLegs(Canvas& c, const Segment& s, int index) const;
    void paintSegment(Canvas& c, const Segment& s) const;
    void paintHead(Canvas& c, const Segment& s) const;
    void paintTail(Canvas& c, const Segment& s) const;
    void paintRod(Canvas& c, Point a, Point b, double ra, double rb, const ink::Ramp& ramp) const;
    double level(double light, int x, int y) const;

    std::function<Point(double)> spine_;
    int segments_;
    double headRadius_;
    double tailRadius_;
    std::function<double(int, int)> dim_;
};
