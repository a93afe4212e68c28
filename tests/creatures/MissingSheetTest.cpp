// A creature whose picture is missing or too small ends the game with a message naming the file.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "creatures/Dragonfly.h"
#include "creatures/Slug.h"
#include "creatures/Spider.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(MissingSheetTest, NamesTheFile)
{
    const struct {
        const char* file;
        int shortW, shortH;  // one pixel too small for the cuts
        std::function<void()> build;
    } cases[] = {
        {"spider.pcx", 255, 24, [] { Spider s; }},
        {"slug.pcx", 288, 31, [] { Slug s; }},
        {"dragonfly.pcx", 64, 255, [] { Dragonfly d; }},
    };
    for (const auto& c : cases) {
        TempDir dir;
        FailCatcher catcher;
        for (bool present : {false, true}) {
            if (present) writeSolidPcx(c.file, c.shortW, c.shortH);
            try {
                c.build();
                ADD_FAILURE() << c.file << (present ? " too small" : " missing") << " was accepted";
            } catch (const AssetFailure& e) {
                EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
            }
        }
    }
}

} // namespace
