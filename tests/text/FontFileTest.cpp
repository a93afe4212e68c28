// Font pictures: a crafted or broken font picture is refused by name before the library reads it.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Assets.h"
#include "tests/support/TestSupport.h"
#include "text/TextFx.h"

namespace {

TEST(FontFiles, CraftedFontPicturesAreRefusedByName)
{
    const char* fonts[] = {"tahoma.pcx", "tahoma18.pcx", "font18.pcx", "font36.pcx"};
    const std::string crafted[] = {
        craftedPcx(65535, 65535, 65535, 1, 70000),  // the library would allocate 4 GB
        craftedPcx(65535, 65535, 1, 1, 65535),     // one byte a line, data enough for every line
        craftedPcx(300, 100, 300, 1, 1000),        // cut short
    };
    for (const char* font : fonts) {
        for (const std::string& bytes : crafted) {
            TempDir dir;
            FailCatcher catcher;
            for (const char* f : fonts) copyGameFile(f);
            dir.writeFile(font, bytes);
            try {
                TextFx text;
                ADD_FAILURE() << font << " was accepted";
            } catch (const AssetFailure& e) {
                EXPECT_NE(std::string(e.what()).find(font), std::string::npos) << e.what();
            }
        }
    }
}

} // namespace
