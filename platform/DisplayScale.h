// DisplayScale: how the 640 x 480 picture of the game is shown on the display: a whole factor and
// the place of its top-left corner; maps screen pixels to game pixels and back, and chooses the
// factor for a window or a full screen from the desktop's size.
#pragma once


class DisplayScale {
public:
    // The game's world, whatever it is shown at.
    static constexpr int GameW = 640;
    static constexpr int GameH = 480;
    // Room a window needs around its picture on the desktop: its frame and title bar, and a panel.
    static constexpr int WindowRoomW = 32;
    static constexpr int WindowRoomH = 80;

    // The picture at 1x in the top-left corner (the 640 x 480 window).
    DisplayScale() = default;
    // The picture at `factor` (at least 1) centred on a screen of screenW x screenH.
    DisplayScale(int factor, int screenW, int screenH);

    // The largest factor whose window, with its frame and a panel, fits on the desktop; 1 when
    // even 2 does not fit or the desktop's size is unknown (0 or less).
    static int windowFactor(int desktopW, int desktopH);
    // The largest factor whose picture fits on the display; 0 when its size is unknown or too
    // small for the picture at 1x.
    static int fullScreenFactor(int displayW, int displayH);

    int factor() const { return factor_; }
    int left() const { return left_; }
    int top() const { return top_; }
    // Screen size of the picture, and its last column and row: the mouse is held inside.
    int shownW() const { return GameW * factor_; }
    int shownH() const { return GameH * factor_; }
    int right() const { return left_ + shownW() - 1; }
    int bottom() const { return top_ + shownH() - 1; }

    // The game pixel a screen pixel shows; outside the picture the game's coordinates go on
    // beyond its edges (-1 for the block left of it), as the game's limits expect of a pointer.
    int gameX(int screenX) const;
    int gameY(int screenY) const;
    // The screen pixel that shows game pixel g (held inside the picture), the one nearest to `from`:
    // `from` itself when it already shows g, so a pointer put back where it is keeps the part of
    // a game pixel it has moved through, and motion is never lost at any scale.
    int screenX(int gameX, int from) const;
    int screenY(int gameY, int from) const;

private:
    static int toGame(int screen, int origin, int factor);
    static int toScreen(int game, int from, int origin, int factor, int size);

    int factor_ = 1;
    int left_ = 0;
    int top_ = 0;
};
