// SharedPictures: the pictures, each loaded by name and owned here.
#include "gameplay/SharedPictures.h"

#include "platform/Assets.h"

namespace {

// Count sizes both arrays, so each name here must sit at the index of its file in Files.
enum Picture { Grass, Title, Tick, ScoloBackground, SpiderBackground, Cursor, Count };

// In start-up order.
const char* const Files[Count] = {"grass.pcx", "title.pcx", "tick.pcx", "scoloBGBlack.pcx", "spiderBGBlack.pcx",
                                  "cursor.pcx"};
// Entries stay null until load; load skips any entry already set, so a second call loads only what
// is null.
BITMAP* Pictures[Count] = {};

} // namespace

void SharedPictures::load()
{
    for (int i = 0; i < Count; ++i)
        if (!Pictures[i]) Pictures[i] = Assets::loadPicture(Files[i]);
}

void SharedPictures::free()
{
    // Each picture is destroyed and its entry reset to null, so the getters return null afterwards
    // and a later load reads the files again.
    for (BITMAP*& picture : Pictures) {
        if (picture) destroy_bitmap(picture);
        picture = nullptr;
    }
}

BITMAP* SharedPictures::grass() { return Pictures[Grass]; }
BITMAP* SharedPictures::title() { return Pictures[Title]; }
BITMAP* SharedPictures::tick() { return Pictures[Tick]; }
BITMAP* SharedPictures::scoloBackground() { return Pictures[ScoloBackground]; }
BITMAP* SharedPictures::spiderBackground() { return Pictures[SpiderBackground]; }
BITMAP* SharedPictures::cursor() { return Pictures[Cursor]; }
