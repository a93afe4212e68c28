// SpiderBackgroundPainter: the bonus screen's 480 x 480 picture, a large dark spider hanging on
// its thread at the top, red-eyed, legs spread down the sides, with faint webs in the corners.
#pragma once

#include "tools/makeshellpics/Canvas.h"

class SpiderBackgroundPainter {
public:
    static constexpr int Size = 480;
    Canvas paint() const;

private:
    // Shading level multiplier: low where the bonus lines are written.
    static double dim(int x, int y);
    void paintWebs(Canvas& c) const;
    void paintLegs(Canvas& c) const;
    void paintAbdomen(Canvas& c) const;
    void paintHead(Canvas& c) const;
    void paintRod(Canvas& c, Point a, Point b, double ra, double rb) const;
};
