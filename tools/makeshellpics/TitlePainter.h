// TitlePainter: the menu's logo: "SCOLOPENDRA" in tall bevelled letters glowing from yellow to
// ember red, with a green centipede crawling along beneath them, on transparent magenta.
#pragma once

#include "tools/makeshellpics/Canvas.h"

#include <string>
#include <vector>

class TitlePainter {
public:
    static constexpr int Width = 600;
    static constexpr int Height = 150;

    // fontPath: the bold TrueType face the letters are cut from.
    explicit TitlePainter(std::string fontPath) : fontPath_(std::move(fontPath)) {}
    // False with error() set when the face cannot be read.
    bool paint(Canvas& out);
    const std::string& error() const { return error_; }

private:
    // Which pixels of the picture the letters cover (true = ink).
    bool letterMask(std::vector<bool>& mask);
    void paintLetters(Canvas& c, const std::vector<bool>& mask) const;
    void paintCentipede(Canvas& c) const;

    std::string fontPath_;
    std::string error_;
    int lettersTop_ = 6;
    int lettersBottom_ = 0;
};
