// FontFixture: a TextFx built from the game's real font pictures inside a temporary folder.
#pragma once

#include <memory>

#include "tests/support/TestSupport.h"
#include "text/TextFx.h"

class FontFixture {
public:
    FontFixture()
    {
        for (const char* f : {"tahoma.pcx", "tahoma18.pcx", "font18.pcx", "font36.pcx"}) copyGameFile(f);
        text = std::make_unique<TextFx>();
    }

    TempDir dir;
    std::unique_ptr<TextFx> text;
};
