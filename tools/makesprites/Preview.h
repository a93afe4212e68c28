// Preview: a test frame of the built sprites on the grass (mushrooms of every stage, toadstools,
// rocks, a centipede, the player with a bullet, every explosion frame), to judge at a glance that
// each sprite reads at 1x. Not a game file.
#pragma once

#include <allegro.h>
#include <string>

class Preview {
public:
    // Reads the sheets from the working directory; grass.pcx is used when present.
    Preview();
    ~Preview();
    Preview(const Preview&) = delete;
    Preview& operator=(const Preview&) = delete;

    // Composes the frame and saves it as PCX; false when a sheet is missing or the file cannot be written.
    bool save(const std::string& name);

private:
    BITMAP* sheet(const char* name);
    void drawField();
    void drawCentipedes();
    void drawPlayer();
    void drawBursts();
    void put(BITMAP* src, int sx, int sy, int w, int h, int x, int y);

    BITMAP* frame_;
    bool missing_ = false;
};
